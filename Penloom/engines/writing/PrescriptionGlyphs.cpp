/*
 * Supplies the letter-like shapes of the handwriting and the curve that joins them. A glyph kind
 * is picked by weight, its table row is scaled into control points with some random size
 * variation, and the caller strings several glyphs together before smoothing them into one
 * polyline. Heights are measured upwards from the baseline, and each glyph begins and ends at the
 * join height so that neighbours connect. Picking takes one draw and building a glyph takes four,
 * whatever the kind, which keeps the shared random stream in step.
 */
#include "Penloom/engines/writing/PrescriptionGlyphs.h"

#include <algorithm>
#include <array>

namespace penloom {
namespace {

using platform::Point;

/// What a control point's y is a multiple of.
enum class Unit { h, ascender, descender, swash };

/// x = (x + xPerLoop · loopiness) · w; y = y · unit. Every glyph starts at (0, j) and ends at (w, j) besides these.
struct ControlPoint {
    // A fraction of the glyph's width; the later factor can push it outside 0 to 1.
    double x;
    // Moves the point sideways as loopiness grows, which opens a loop. In row 5, x = 0.3 with −0.5
    // goes from 0.3 w at loopiness 0 to −0.2 w at 1, left of the glyph's start.
    double xPerLoop;
    double y;
    Unit unit;
};

// Widths in x-heights, indexed by kind like the control points below; a new glyph needs an entry
// in both tables at the same position.
constexpr std::array<double, 27> kBaseWidths{0.74, 1.18, 0.66, 0.6, 0.42, 0.6,  0.66, 0.92, 0.62,
                                             0.72, 0.95, 0.55, 0.8, 1.2,  0.66, 0.85, 0.82, 0.8,
                                             0.82, 0.88, 0.66, 0.5, 0.42, 0.7,  0.7,  0.7,  1.35};

// Points are listed in pen order. A negative y goes below the baseline, so −1 with the descender
// unit is the full descender depth. Repeating a point, as in row 3, tightens the curve into a
// peak. The vectors are filled during static initialisation, so glyphs should not be built from
// another file's static initialiser.
const std::array<std::vector<ControlPoint>, 27> kControlPoints{{
    /*  0 */ {{0.18, 0, 0.85, Unit::h}, {0.55, 0, 1, Unit::h}, {0.85, 0, 0.8, Unit::h}},
    /*  1 */ {{0.1, 0, 0.85, Unit::h}, {0.26, 0, 1, Unit::h}, {0.4, 0, 0.42, Unit::h}, {0.5, 0, 0.5, Unit::h}, {0.6, 0, 0.42, Unit::h}, {0.74, 0, 1, Unit::h}, {0.9, 0, 0.85, Unit::h}},
    /*  2 */ {{0.5, 0, -0.02, Unit::h}},
    /*  3 */ {{0.5, 0, 1.05, Unit::h}, {0.5, 0, 1.05, Unit::h}},
    /*  4 */ {{0.46, 0, 0.55, Unit::h}, {0.5, 0, 1, Unit::ascender}, {0.6, 0, 0.62, Unit::ascender}, {0.64, 0, 0.4, Unit::h}},
    /*  5 */ {{0.42, 0, 0.5, Unit::h}, {0.3, -0.5, 0.6, Unit::ascender}, {0.18, 0, 1, Unit::ascender}, {0.5, 0, 0.92, Unit::ascender}, {0.6, 0, 0.45, Unit::h}},
    /*  6 */ {{0.5, 0, 0.9, Unit::h}, {0.66, 0, 0.2, Unit::h}, {0.55, 0.5, -1, Unit::descender}, {0.18, 0, -0.55, Unit::descender}, {0.5, 0, 0.25, Unit::h}},
    /*  7 */ {{0.1, 0, 0.7, Unit::h}, {0.18, 0, 1, Unit::h}, {0.55, 0, 1, Unit::h}, {0.72, 0, 0.55, Unit::h}, {0.4, 0, 0.18, Unit::h}, {0.62, 0, 0.32, Unit::h}},
    /*  8 */ {{0.16, 0, 0.78, Unit::h}, {0.5, 0, 1, Unit::h}, {0.64, 0, 0.6, Unit::h}, {0.4, 0, 0.34, Unit::h}, {0.56, 0, 0.1, Unit::h}},
    /*  9 */ {{0.2, 0, 0.5, Unit::h}, {0.52, 0, 0.68, Unit::h}, {0.58, 0, 0.5, Unit::h}, {0.26, 0, 0.44, Unit::h}, {0.52, 0, 0.12, Unit::h}},
    /* 10 */ {{0.12, 0, 0.6, Unit::h}, {0.3, 0, 1, Unit::h}, {0.5, 0, 0.88, Unit::h}, {0.5, 0, 0.35, Unit::h}, {0.26, 0, 0.12, Unit::h}, {0.5, 0, 0.1, Unit::h}, {0.6, 0, 0.95, Unit::h}, {0.66, 0, 0.4, Unit::h}},
    /* 11 */ {{0.42, 0, 0.5, Unit::h}, {0.3, -0.5, 0.6, Unit::ascender}, {0.2, 0, 1, Unit::ascender}, {0.5, 0, 0.9, Unit::ascender}, {0.55, 0, 0.3, Unit::h}, {0.55, 0.5, -1, Unit::descender}, {0.18, 0, -0.5, Unit::descender}, {0.5, 0, 0.2, Unit::h}},
    /* 12 */ {{0.62, 0, 0.85, Unit::h}, {0.32, 0, 1, Unit::h}, {0.12, 0, 0.55, Unit::h}, {0.3, 0, 0.1, Unit::h}, {0.66, 0, 0.06, Unit::h}},
    /* 13 */ {{0.25, 0, -0.04, Unit::h}, {0.5, 0, 0.55, Unit::h}, {0.75, 0, -0.04, Unit::h}},
    /* 14 */ {{0.32, 0, 0.9, Unit::h}, {0.46, 0, 1, Unit::h}, {0.52, 0, 0.72, Unit::h}, {0.66, 0, 0.8, Unit::h}},
    /* 15 */ {{0.28, 0, 0.5, Unit::h}, {0.16, -0.4, 0.6, Unit::ascender}, {0.12, 0, 1, Unit::ascender}, {0.34, 0, 0.9, Unit::ascender}, {0.4, 0, 0.4, Unit::h}, {0.62, 0, 1, Unit::h}, {0.86, 0, 0.7, Unit::h}},
    /* 16 */ {{0.26, 0, 0.5, Unit::h}, {0.14, -0.4, 0.6, Unit::ascender}, {0.12, 0, 1, Unit::ascender}, {0.32, 0, 0.9, Unit::ascender}, {0.34, 0, 0.3, Unit::h}, {0.6, 0, 1, Unit::h}, {0.72, 0, 0.4, Unit::h}, {0.4, 0, 0.1, Unit::h}, {0.58, 0, 0.08, Unit::h}},
    /* 17 */ {{0.28, 0, 0.5, Unit::h}, {0.16, -0.4, 0.6, Unit::ascender}, {0.12, 0, 1, Unit::ascender}, {0.34, 0, 0.9, Unit::ascender}, {0.38, 0, 0.45, Unit::h}, {0.74, 0, 0.78, Unit::h}, {0.42, 0, 0.4, Unit::h}, {0.76, 0, 0.08, Unit::h}},
    /* 18 */ {{0.18, 0, 0.5, Unit::h}, {0.2, 0, -1, Unit::descender}, {0.22, 0, 0.2, Unit::h}, {0.5, 0, 1, Unit::h}, {0.64, 0, 0.5, Unit::h}, {0.4, 0, 0.1, Unit::h}, {0.56, 0, 0.08, Unit::h}},
    /* 19 */ {{0.1, 0, 0.6, Unit::h}, {0.3, 0, 1, Unit::h}, {0.52, 0, 0.85, Unit::h}, {0.56, 0, 0.2, Unit::h}, {0.6, 0.4, -1, Unit::descender}, {0.3, 0, -0.5, Unit::descender}, {0.5, 0, 0.2, Unit::h}},
    /* 20 */ {{0.4, 0, 0.95, Unit::h}, {0.5, 0, 0.3, Unit::h}, {0.5, 0.4, -1, Unit::descender}, {0.18, 0, -0.5, Unit::descender}, {0.5, 0, 0.25, Unit::h}},
    /* 21 */ {{0.42, 0, 0.6, Unit::h}, {0.46, 0, 0.95, Unit::h}, {0.5, 0, 0.2, Unit::h}, {0.48, 0.35, -1, Unit::descender}, {0.12, 0, -0.5, Unit::descender}, {0.4, 0, 0.1, Unit::h}},
    /* 22 */ {{0.46, 0, 0.55, Unit::h}, {0.5, 0, 0.92, Unit::h}, {0.56, 0, 0.5, Unit::h}, {0.62, 0, 0.3, Unit::h}},
    /* 23 */ {{0.1, 0, 0.85, Unit::h}, {0.6, 0, 0.9, Unit::h}, {0.2, 0, 0.2, Unit::h}, {0.56, 0, 0.16, Unit::h}, {0.58, 0.35, -0.8, Unit::descender}, {0.26, 0, -0.4, Unit::descender}},
    /* 24 */ {{0.62, 0, 0.85, Unit::h}, {0.2, 0, 0.7, Unit::h}, {0.72, 0, 0.2, Unit::h}, {0.3, 0, 0.14, Unit::h}},
    /* 25 */ {{0.3, 0, 0.6, Unit::h}, {0.56, 0, 0.85, Unit::h}, {0.44, 0, 0.5, Unit::h}, {0.24, 0, 0.55, Unit::h}, {0.46, 0, 0.25, Unit::h}, {0.72, 0, 0.35, Unit::h}},
    /* 26 */ {{0.32, 0, 0.45, Unit::h}, {0.12, 0, 1, Unit::swash}, {0.5, 0, 0.92, Unit::swash}, {0.78, 0, 0.5, Unit::h}, {0.45, 0, 0.18, Unit::h}, {0.72, 0, 0.32, Unit::h}},
}};

}  // namespace

// One weight per kind from 0 to 25; the last table row has none and is reached only by asking for
// it directly. The values need not sum to 1, because the pick scales by their total. Cursiveness
// raises kinds 0 and 2 and lowers 4, 7 and 8: kind 0 goes from 0.14 to 0.30.
std::vector<double> PrescriptionGlyphs::weights() const {
    const double c = std::clamp(cursiveness, 0.0, 1.0);
    return {0.14 + 0.16 * c, 0.08, 0.08 + 0.03 * c, 0.06, std::max(0.08 - 0.04 * c, 0.03),
            0.07, 0.07, std::max(0.09 - 0.03 * c, 0.04), std::max(0.06 - 0.02 * c, 0.03), 0.06,
            0.07, 0.035, 0.05, 0.045, 0.05,
            0.045, 0.04, 0.035, 0.04, 0.035,
            0.045, 0.03, 0.05, 0.03, 0.03, 0.03};
}

int PrescriptionGlyphs::pick(SeededGenerator& generator) const {
    return weightedIndex(weights(), generator);
}

PrescriptionGlyphs::Glyph PrescriptionGlyphs::points(int kind, double xHeight, double joinY, double ascender,
                                                     double descender, SeededGenerator& generator) const {
    // Keeps the two table lookups in range for an arbitrary kind.
    kind = std::clamp(kind, 0, kSwash);
    // All four are drawn even when messiness is 0 and their effect vanishes, so changing messiness
    // does not shift the draws that follow within the glyph sequence.
    const double a1 = generator.nextDoubleInClosed(-1, 1);
    const double a2 = generator.nextDoubleInClosed(-1, 1);
    const double b1 = generator.nextDoubleInClosed(-1, 1);
    const double b2 = generator.nextDoubleInClosed(-1, 1);
    const double m = messiness;
    // With messiness 1 the factor lies between 0.7 and 1.3, and the floor of 0.4 matters only
    // above 2. For kind 1, an x-height of 10 and draws of 0.5 and 0.1, the mean 0.3 gives 1.09 and
    // a width of 1.18 · 10 · 1.09 = 12.862.
    const double w = kBaseWidths[kind] * xHeight * std::max(1 + 0.3 * m * (a1 + a2) / 2, 0.4);
    // Varies the body height and the swash, while the ascender and descender keep the lengths
    // passed in.
    const double h = xHeight * std::max(1 + 0.3 * m * (b1 + b2) / 2, 0.5);
    const double loop = std::clamp(loopiness, 0.0, 1.0);
    // From 1.6 to 2 times the varied body height.
    const double swash = (1.6 + 0.4 * loop) * h;

    Glyph glyph{.points = {{0, joinY}}, .width = w};
    for (const ControlPoint& point : kControlPoints[kind]) {
        const double unit = point.unit == Unit::h          ? h
                            : point.unit == Unit::ascender ? ascender
                            : point.unit == Unit::descender ? descender
                                                            : swash;
        glyph.points.push_back({(point.x + point.xPerLoop * loop) * w, point.y * unit});
    }
    // The end point sits exactly at the returned width, where the caller places the start of the
    // next glyph, before any lean is applied.
    glyph.points.push_back({w, joinY});
    return glyph;
}

// Numbers here are row positions in the glyph tables, so reordering the rows means changing them
// too.
bool PrescriptionGlyphs::carriesMark(int kind) noexcept {
    return kind == 0 || kind == 4 || kind == 21 || kind == 22;
}

// Walks through the weights, subtracting each from a draw over their total, and stops where the
// rest reaches zero. With weights 0.2, 0.3, 0.5 and a draw of 0.4, the rest goes to 0.2 and then
// −0.1, so index 1 is chosen.
int PrescriptionGlyphs::weightedIndex(std::span<const double> weights, SeededGenerator& generator) {
    double total = 0;
    for (const double weight : weights)
        total += weight;
    double u = generator.nextDoubleInClosed(0, total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        u -= weights[i];
        if (u <= 0)
            return static_cast<int>(i);
    }
    // Rounding can leave a tiny positive rest after the last weight, which then counts as the last
    // index. An empty list gives 0.
    return weights.empty() ? 0 : static_cast<int>(weights.size()) - 1;
}

// Samples a uniform Catmull-Rom spline that passes through the given points. Fewer than three
// points, or no samples, return the points unchanged.
std::vector<Point> PrescriptionGlyphs::catmullRomPolyline(std::span<const Point> points, int samplesPerSegment) {
    if (points.size() < 3 || samplesPerSegment < 1)
        return {points.begin(), points.end()};
    const std::size_t n = points.size();
    // The end points stand in for their missing neighbours. The index is signed so that −1, asked
    // for by the first segment, clamps to 0 instead of wrapping to a huge value.
    const auto at = [&](std::ptrdiff_t i) { return points[std::clamp<std::ptrdiff_t>(i, 0, n - 1)]; };
    std::vector<Point> result;
    // Five points at 16 samples give 4 · 16 + 1 = 65.
    result.reserve((n - 1) * samplesPerSegment + 1);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Point p0 = at(static_cast<std::ptrdiff_t>(i) - 1);
        const Point p1 = points[i];
        const Point p2 = points[i + 1];
        const Point p3 = at(static_cast<std::ptrdiff_t>(i) + 2);
        // Stops short of t = 1, because that point is the next segment's t = 0; the very last
        // point is added after the loops.
        for (int k = 0; k < samplesPerSegment; ++k) {
            const double t = static_cast<double>(k) / samplesPerSegment;
            const double t2 = t * t;
            const double t3 = t2 * t;
            // At t = 0 this reduces to p1 and at t = 1 to p2, while p0 and p3 only bend the curve
            // between them. For heights 0, 0, 1, 1 at t = 0.5 it gives 0.5 · (0.5 + 0.75 − 0.25) =
            // 0.5.
            result.push_back(0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                                    (-1 * p0 + 3 * p1 - 3 * p2 + p3) * t3));
        }
    }
    result.push_back(points.back());
    return result;
}

}  // namespace penloom
