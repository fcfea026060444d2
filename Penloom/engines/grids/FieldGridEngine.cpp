/*
 * Draws a centred grid of square cells with one element in each, its radius taken from a noise
 * field and its turn, if wanted, from a second sample of the same field. Cells are visited row by
 * row, with regular checks for cancellation.
 */
#include "Penloom/engines/grids/FieldGridEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "platform/graphics/Angle.h"

#include <algorithm>

namespace penloom {

using platform::Path;
using platform::Point;
using platform::Rect;

namespace {

/// The noise value mapped from −1...1 to 0...1.
double unitNoise(const NoiseField& noise, float x, float y) {
    const auto value = static_cast<float>(noise({x, y}));
    return std::clamp(value * 0.5 + 0.5, 0.0, 1.0);
}

}  // namespace

Path FieldGridEngine::generatePath(const Rect& rect, const platform::CancellationToken& cancellation) const {
    // Multiplied in 64 bits: 100,000 × 100,000 would overflow an `int` before the limit could
    // reject it.
    if (cancellation.isCancelled() || columns < 1 || rows < 1 ||
        static_cast<std::int64_t>(columns) * rows > kMaxElementCount)
        return {};
    // The tighter direction sets the cell. For 300 × 200 with 10 columns and 10 rows it is 20, and
    // the grid starts 50 in from the left.
    const double cell = std::min(rect.width / columns, rect.height / rows);
    const double half = cell * 0.5;
    const Point origin = rect.center() - Point{cell * columns, cell * rows} * 0.5;
    // The noise takes a 32-bit seed: the low half of the stored one, by bit pattern.
    const NoiseField noise =
        makeNoise(noiseStyle, std::max(octaves, 1), static_cast<std::int32_t>(static_cast<std::uint32_t>(seed)));
    // Noise positions are single precision, as the field's features are laid out in them.
    const auto step = static_cast<float>(frequency / std::max(columns, rows));
    const bool turns = rotate && element != ElementShape::circle;
    const double threshold = half * 0.01;

    Path path;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // A cancellation here returns the elements added so far, not an empty path.
            if ((r * columns + c) % kElementsPerCancellationCheck == 0 && cancellation.isCancelled())
                return finiteOrEmpty(std::move(path));
            const float x = step * static_cast<float>(c);
            const float y = step * static_cast<float>(r);
            // With sizes 0.1 to 0.9, a noise of 0 maps to 0.5, so a `half` of 10 gives a radius of
            // 5.
            const double radius = half * (minSize + (maxSize - minSize) * unitNoise(noise, x, y));
            if (radius < threshold)
                continue;
            // Sampling 100 units away keeps the turn from simply following the size.
            const double rotation = turns ? unitNoise(noise, x + 100.0f, y + 100.0f) * 2 * platform::kPi : 0.0;
            addElement(path, element, origin + Point{c + 0.5, r + 0.5} * cell, radius, rotation);
        }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
