/*
 * Converts the margins to and from JSON through the one field list in `code`, so that reading and
 * writing share the same keys and the same bounds of 0 to 10,000 mm for each side.
 */
#include "Penloom/document/page/DocumentMargins.h"

#include "Penloom/foundation/coding/RecordCoder.h"

namespace penloom {
namespace {
constexpr platform::ClosedRange<double> kMarginBounds{0, DocumentMargins::kMaxMarginMM};
}  // namespace

void DocumentMargins::code(RecordCoder& coder) {
    coder.field("top", top, kMarginBounds);
    coder.field("bottom", bottom, kMarginBounds);
    coder.field("left", left, kMarginBounds);
    coder.field("right", right, kMarginBounds);
}

DocumentMargins DocumentMargins::fromJson(const platform::JsonReader& json) {
    return decodeRecord<DocumentMargins>(json);
}

platform::JsonValue DocumentMargins::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

}  // namespace penloom
