#pragma once

#include "Penloom/engines/SeededGenerator.h"
#include "platform/graphics/Point.h"

#include <span>
#include <vector>

namespace penloom {

/// The scribble alphabet: 26 ordinary glyph kinds (0…25) chosen by weight and a swash (26) that may open a word.
/// A glyph is a few control points from (0, j) to (w, j); y grows with the engine's baseline offsets.
class PrescriptionGlyphs {
public:
    static constexpr int kOrdinaryKinds = 26;
    static constexpr int kSwash = 26;

    double cursiveness = 0;
    double messiness = 0;
    double loopiness = 0;

    /// A glyph's control points and its width, which is also its advance.
    struct Glyph {
        std::vector<platform::Point> points;
        double width = 0;
    };

    /// The weights of the ordinary kinds for this cursiveness (clamped to 0…1).
    [[nodiscard]] std::vector<double> weights() const;
    /// An ordinary kind, by one draw.
    [[nodiscard]] int pick(SeededGenerator& generator) const;
    /// The glyph of `kind` (0…26), after its four sizing draws. `ascender` and `descender` are in points.
    [[nodiscard]] Glyph points(int kind, double xHeight, double joinY, double ascender, double descender,
                               SeededGenerator& generator) const;
    /// Whether the engine may put a dot or a bar over the glyph.
    [[nodiscard]] static bool carriesMark(int kind) noexcept;

    /// An index by one draw on 0…(sum of the weights); the first at which the remainder falls to 0 or below.
    [[nodiscard]] static int weightedIndex(std::span<const double> weights, SeededGenerator& generator);
    /// The uniform Catmull-Rom curve through the points, `samplesPerSegment` to each segment and the last point;
    /// fewer than three points pass unchanged.
    [[nodiscard]] static std::vector<platform::Point> catmullRomPolyline(std::span<const platform::Point> points,
                                                                         int samplesPerSegment);
};

}  // namespace penloom
