/*
 * Checks drawing by its results: single pixels read back from a bitmap, and page facts that the
 * pdfinfo tool reports for a finished PDF. The same horizontal line serves as the stroke in both.
 */
#include "platform/graphics/BitmapContext.h"
#include "platform/graphics/PdfContext.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/Tools.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

constexpr Color kRed{1, 0, 0};

Path horizontalLine() {
    Path line;
    line.moveTo({10, 10});
    line.lineTo({50, 10});
    return line;
}

TEST(BitmapContextTest, StrokesWithWidthColourDashAndCap) {
    BitmapContext bitmap(60, 20);
    // Width 4 about y = 10 covers pixel rows 8 to 11, and the square cap reaches 2 further left,
    // to x = 8. The first dash ends at 20 and its cap at 22, the next cap begins at 28, so x = 25
    // stays clear.
    bitmap.stroke(horizontalLine(), {.width = 4, .color = kRed, .cap = LineCap::square, .dash = {10, 10}});
    EXPECT_EQ(bitmap.pixel(15, 8), kRed);
    EXPECT_EQ(bitmap.pixel(8, 8), kRed) << "cap";
    EXPECT_EQ(bitmap.pixel(15, 7).alpha, 0) << "beside the line";
    EXPECT_EQ(bitmap.pixel(25, 10).alpha, 0) << "gap";
    EXPECT_THAT(bitmap.pngData(), testing::StartsWith("\x89PNG"));
}

TEST(BitmapContextTest, DegenerateDrawingDoesNotSpoilWhatFollows) {
    BitmapContext bitmap(60, 20);
    // The save and restore keep the zero scale, which has no inverse, from applying to the stroke
    // below.
    bitmap.save();
    bitmap.concatenate(AffineTransform::scaling(0, 0));
    bitmap.fill(Rect{0, 0, 60, 20}, Color::white());
    bitmap.restore();

    Path path = horizontalLine();
    path.lineTo({NAN, 0});
    // The point that is not finite must not cost the line before it, and a dash of zeros draws
    // solid: x = 25, a gap in the test above, is red here.
    bitmap.stroke(path, {.width = 4, .color = kRed, .dash = {0, 0}});
    EXPECT_EQ(bitmap.pixel(25, 10), kRed);
    EXPECT_EQ(bitmap.pixel(0, 0).alpha, 0);
    EXPECT_THROW(BitmapContext(-1, 1), Error);
    EXPECT_THROW(BitmapContext(-1, 1, BitmapContext::UnclearedPixels{}), Error);
    EXPECT_THROW(BitmapContext(1 << 20, 1, BitmapContext::UnclearedPixels{}), Error);
    const BitmapContext uncleared(3, 2, BitmapContext::UnclearedPixels{});
    EXPECT_EQ(uncleared.width(), 3);
    EXPECT_EQ(uncleared.height(), 2);
}

TEST(PdfContextTest, WritesOnePageOfTheGivenSize) {
    // Stands before the skip so that the refusal of an empty page is tested even where pdfinfo is
    // not installed.
    EXPECT_THROW(PdfContext({0, 100}), Error);
    SKIP_WITHOUT_TOOL("pdfinfo");

    PdfContext pdf({200, 100});
    pdf.stroke(horizontalLine(), {});
    const TemporaryDirectory folder;
    writeFileAtomically(folder.path() / "page.pdf", pdf.finish());
    const std::string info = test::runTool({"pdfinfo", folder.path() / "page.pdf"}).output;
    EXPECT_THAT(info, testing::ContainsRegex("Pages: +1\n"));
    EXPECT_THAT(info, testing::HasSubstr("200 x 100 pts"));
}

}  // namespace
}  // namespace platform
