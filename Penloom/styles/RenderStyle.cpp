#include "Penloom/styles/RenderStyle.h"

#include "Penloom/geometry/SubpathSelection.h"
#include "Penloom/styles/StrokeAttribution.h"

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

Path RenderStyle::applyToShare(const Path& figure, const HeldSubpaths& kept, bool decorationOnly, bool wholePath,
                               const platform::CancellationToken& cancellation) const {
    const Path repeated = repeats.apply(figure, cancellation);
    // Every copy holds the figure's subpaths in their order.
    const std::size_t count = std::max<std::size_t>(kept.held.size(), 1);
    HeldSubpaths keptCopies;
    keptCopies.held.reserve(repeated.subpathCount());
    for (std::size_t i = 0; i < repeated.subpathCount(); ++i) {
        keptCopies.held.push_back(i % count < kept.held.size() && kept.held[i % count]);
        if (const std::vector<bool>* pieces = kept.piecesOf(i % count)) {
            keptCopies.pieces.resize(i + 1);
            keptCopies.pieces[i] = *pieces;
        }
    }
    Path fillStrokes;
    if (fill.kind() != FillKind::none)
        fillStrokes =
            strokesOfKeptOutlines(fill.fillPath(repeated, wholePath, cancellation), repeated, keptCopies, cancellation);
    if (decorationOnly)
        return fillStrokes;
    Path strokes = line.kind() == LineKind::plain
                       ? keepingHeld(repeated, keptCopies)
                       : strokesOfKeptOutlines(line.apply(repeated, cancellation), repeated, keptCopies, cancellation);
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
