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

JsonValue RenderStyle::toJson() const {
    return JsonValue::object({{"line", line}, {"fill", fill}, {"repeats", repeats}});
}

RenderStyle RenderStyle::fromJson(const platform::JsonReader& json) {
    return {.line = json.required<LineStyle>("line"),
            .fill = json.required<FillStyle>("fill"),
            .repeats = json.required<RepeatStyle>("repeats")};
}

}  // namespace penloom
