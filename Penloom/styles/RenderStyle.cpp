#include "Penloom/styles/RenderStyle.h"

namespace penloom {

using platform::JsonValue;
using platform::Path;

Path RenderStyle::apply(Path path, bool decorationOnly, bool wholePath,
                        const platform::CancellationToken& cancellation) const {
    Path repeated = repeats.apply(std::move(path), cancellation);
    Path fillStrokes = fill.fillPath(repeated, wholePath, cancellation);
    if (decorationOnly)
        return fillStrokes;
    Path strokes = line.apply(std::move(repeated), cancellation);
    strokes.addPath(fillStrokes);
    return strokes;
}

void RenderStyle::code(RecordCoder& coder) {
    coder.field("line", line);
    coder.field("fill", fill);
    coder.field("repeats", repeats);
}

JsonValue RenderStyle::toJson() const {
    return encodeRecord(*this, NegativeZero::kept);
}

RenderStyle RenderStyle::fromJson(const platform::JsonReader& json) {
    return decodeRecord<RenderStyle>(json);
}

}  // namespace penloom
