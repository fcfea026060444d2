/*
 * Checks that margins outside 0 to 10000 are refused when read from JSON but clamped when written,
 * so that what is written can be read back.
 */
#include "Penloom/document/page/DocumentMargins.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(DocumentMarginsTest, AbsurdMarginsAreRefusedByTheirSide) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"top": 1e308, "bottom": 10, "left": 10, "right": 10})", R"("top" must be from 0 to 10000)"},
        {R"({"top": 10, "bottom": -1e308, "left": 10, "right": 10})", R"("bottom")"},
        {R"({"top": 10, "bottom": 10, "left": -1, "right": 10})", R"("left")"},
        {R"({"top": 10, "bottom": 10, "left": 10, "right": 10001})", R"("right")"},
    };
    // Each text has one bad side, so the message must name that very side.
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        EXPECT_THAT([&] { (void)platform::decodeJson<DocumentMargins>(text); },
                    ThrowsMessage<platform::JsonError>(HasSubstr(message)));
    }
    // Both bounds are allowed, and fractions are kept.
    EXPECT_EQ(platform::decodeJson<DocumentMargins>(R"({"top": 0, "bottom": 10000, "left": 12.5, "right": 3})"),
              (DocumentMargins{0, 10000, 12.5, 3}));
}

TEST(DocumentMarginsTest, NoAbsurdMarginIsWritten) {
    // Clamped to the nearer bound: 1e308 becomes 10000, -1e308 and -0.5 become 0, and 7 stays.
    const DocumentMargins absurd{1e308, -1e308, -0.5, 7};
    EXPECT_EQ(platform::decodeJson<DocumentMargins>(platform::JsonValue(absurd).dump()),
              (DocumentMargins{10000, 0, 0, 7}));
}

}  // namespace
}  // namespace penloom
