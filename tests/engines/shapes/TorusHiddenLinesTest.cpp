// The torus's visible runs against its visibility solved here in closed form: a point of the surface is seen when
// the surface there faces the viewer and the ray from it towards the viewer meets the surface nowhere else.

#include "Penloom/engines/shapes/WireframeCamera.h"
#include "Penloom/engines/shapes/WireframeSolids.h"
#include "platform/graphics/Angle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <vector>

namespace penloom {
namespace {

using platform::kPi;
/// On an A4 page the torus is drawn at about 70 mm to the model unit: the rings are tested every 0.005 mm.
constexpr double kMillimetresPerUnit = 70;
constexpr double kRingStep = 0.005 / kMillimetresPerUnit;
/// Along every drawn line, the points tested for lying behind the solid.
constexpr double kDrawnStep = 0.01 / kMillimetresPerUnit;
/// Points this near (along their line) to a change of visibility are not judged: a run may end within it of the
/// true place. 0.01 mm on the page.
constexpr double kWindow = 0.01 / kMillimetresPerUnit;

/// Whether the torus of major radius 1 about the z axis and tube radius r leaves the point p of its surface in view
/// from the unit direction d. F(x) = (|x|² + 1 − r²)² − 4(x_x² + x_y²) is zero on the surface, negative inside; along
/// p + t·d it is the quartic t⁴ + 4(p·d)t³ + c₂t² + c₁t + F(p), with F(p) = 0. Its other roots, those of the cubic
/// g(t) = t³ + 4(p·d)t² + c₂t + c₁, are where the ray meets the surface again. g(0) = c₁ = ∇F(p)·d, positive when
/// the surface faces the viewer; g grows without bound, so it has a root beyond 0 exactly when its local minimum
/// lies beyond 0 and below zero.
bool seesTheViewer(Vector3 p, Vector3 d, double r) {
    // In plain arithmetic: the test asks this millions of times in an unoptimised build.
    const double k = p.x * p.x + p.y * p.y + p.z * p.z + 1 - r * r;
    const double pd = p.x * d.x + p.y * d.y + p.z * d.z;
    const double q = d.x * d.x + d.y * d.y;
    const double s = p.x * d.x + p.y * d.y;
    const double c2 = 4 * pd * pd + 2 * k - 4 * q;
    const double c1 = 4 * pd * k - 8 * s;
    if (!(c1 > 0))
        return false;
    // g′(t) = 3t² + 8(p·d)t + c₂; the minimum is at its larger root.
    const double discriminant = 64 * pd * pd - 12 * c2;
    if (discriminant <= 0)
        return true;
    const double lowest = (-8 * pd + std::sqrt(discriminant)) / 6;
    if (lowest <= 0)
        return true;
    return ((lowest + 4 * pd) * lowest + c2) * lowest + c1 > 0;
}

/// The point of the tube's surface nearest to a point of a line, which lies on a chord just inside it.
Vector3 onSurface(Vector3 p, double r) {
    const double reach = std::sqrt(p.x * p.x + p.y * p.y);
    const double cx = p.x / reach, cy = p.y / reach;
    const double ox = p.x - cx, oy = p.y - cy;
    const double scale = r / std::sqrt(ox * ox + oy * oy + p.z * p.z);
    return {cx + ox * scale, cy + oy * scale, p.z * scale};
}

struct Case {
    const char* name;
    int rings;
    int sections;
    double tube;
    double azimuthDegrees;
    double elevationDegrees;
};

/// The preset and other views of it, and tubes thin and thick.
constexpr Case kCases[] = {
    {"preset", 28, 16, 0.32, 15, -55},
    {"from the side, low", 28, 16, 0.32, 70, 10},
    {"from the side", 24, 12, 0.3, 40, 12},
    {"from above", 24, 12, 0.3, -20, 70},
    {"from below, behind", 28, 16, 0.32, 160, -35},
    {"isometric", 28, 16, 0.32, 45, 35.264389682754654},
    {"thin tube", 28, 16, 0.05, 30, 20},
    {"thick tube", 20, 12, 0.6, -110, 25},
    {"thickest tube", 28, 16, 0.95, 250, 45},
};

/// Compares what is drawn with the truth at points a step apart along a line, where the truth holds all through
/// the window about the point, and counts the stretches where they differ.
class Judge {
public:
    /// `at` gives the point of an index, for the message.
    template <typename At>
    void judge(const std::vector<char>& truth, const std::vector<char>& drawn, double step, At at) {
        const std::size_t count = truth.size();
        const auto window = std::ptrdiff_t(std::ceil(kWindow / step));
        const char* seen = truth.data();
        // The distance from each point to the nearest change of the truth, in steps.
        std::vector<std::ptrdiff_t> calm(count, std::ptrdiff_t(count));
        std::ptrdiff_t* distance = calm.data();
        for (std::ptrdiff_t k = 1, last = -1; k < std::ptrdiff_t(count); ++k) {
            if (seen[k] != seen[k - 1])
                last = k;
            if (last >= 0)
                distance[k] = k - last;
        }
        for (std::ptrdiff_t k = std::ptrdiff_t(count) - 2, next = -1; k >= 0; --k) {
            if (seen[k] != seen[k + 1])
                next = k + 1;
            if (next >= 0)
                distance[k] = std::min(distance[k], next - 1 - k);
        }
        std::size_t faultStart = count;
        for (std::size_t k = 0; k <= count; ++k) {
            const bool fault = k < count && distance[k] >= window && drawn.data()[k] != seen[k];
            if (fault && faultStart == count)
                faultStart = k;
            if (!fault && faultStart < count) {
                const bool inView = seen[faultStart];
                ++(inView ? gaps : throughSolid);
                if (gaps + throughSolid <= 8) {
                    const Vector3 p = at(faultStart);
                    examples << "\n  " << (inView ? "not drawn" : "drawn behind") << " from (" << p.x << ", " << p.y
                             << ", " << p.z << ") for " << double(k - faultStart) * step * kMillimetresPerUnit
                             << " mm";
                }
                faultStart = count;
            }
        }
    }

    int gaps = 0;          ///< Stretches in view that are not drawn.
    int throughSolid = 0;  ///< Stretches drawn that the solid hides.
    std::ostringstream examples;
};

TEST(TorusHiddenLinesTest, RingsAreDrawnWhereverTheyAreInViewAndNothingBehindTheSolid) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const Vector3 view =
            WireframeCamera{c.azimuthDegrees * kPi / 180, c.elevationDegrees * kPi / 180}.viewDirection();
        const double r = c.tube;
        const std::vector<Polyline3> runs =
            WireframeSolids::torus(c.rings, c.sections, c.tube, view, platform::CancellationToken::never());

        // The rings, each walked all round at its points a step apart.
        Judge rings;
        int ringsInView = 0;
        for (int i = 0; i < c.rings; ++i) {
            const double alpha = i * 2 * kPi / c.rings;
            const double radius = 1 + r * std::cos(alpha), height = r * std::sin(alpha);
            const auto count = std::size_t(std::ceil(2 * kPi * radius / kRingStep));
            const double angleStep = 2 * kPi / double(count);
            // The ring's point at an angle, on the chord of its 128-sided polygon that the engine draws.
            const double side = 2 * kPi / 128;
            const auto pointAt = [&](std::size_t k) {
                const double angle = double(k) * angleStep;
                const double middle = (std::floor(angle / side) + 0.5) * side;
                const double reach = radius * std::cos(side / 2) / std::cos(angle - middle);
                return Vector3{reach * std::cos(angle), reach * std::sin(angle), height};
            };
            std::vector<char> truth(count);
            for (std::size_t k = 0; k < count; ++k)
                truth[k] = seesTheViewer(onSurface(pointAt(k), r), view, r);
            ringsInView += std::ranges::all_of(truth, [](char seen) { return seen; });

            // The angles about the axis that the ring's runs cover, each from its first point to its last.
            std::vector<char> drawn(count, 0);
            for (const Polyline3& run : runs) {
                const bool onRing = std::ranges::all_of(run, [&](Vector3 p) {
                    return p.z == height && std::abs(std::hypot(p.x, p.y) - radius) < 1e-3;
                });
                if (!onRing)
                    continue;
                const double start = std::atan2(run.front().y, run.front().x);
                double end = start;
                for (std::size_t k = 1; k < run.size(); ++k)
                    end += std::remainder(std::atan2(run[k].y, run[k].x) - std::atan2(run[k - 1].y, run[k - 1].x),
                                          2 * kPi);
                constexpr double kRounding = 1e-9;  // of the angles summed along a run
                for (auto k = std::int64_t(std::ceil(start / angleStep - kRounding));
                     double(k) <= end / angleStep + kRounding && k < std::int64_t(std::ceil(start / angleStep)) +
                                                                         std::int64_t(count);
                     ++k)
                    drawn[std::size_t((k % std::int64_t(count) + std::int64_t(count)) % std::int64_t(count))] = 1;
            }
            rings.judge(truth, drawn, 2 * kPi * radius / double(count), pointAt);
        }
        EXPECT_GE(ringsInView, 3) << "rings wholly in view";
        EXPECT_EQ(rings.gaps, 0) << "gaps in rings that are in view:" << rings.examples.str();
        EXPECT_EQ(rings.throughSolid, 0) << "stretches of rings drawn behind the solid:" << rings.examples.str();

        // Every drawn line, rings and tube sections, judged along itself.
        Judge lines;
        for (const Polyline3& run : runs) {
            for (std::size_t k = 1; k < run.size(); ++k) {
                const Vector3 from = run[k - 1], along = run[k] - from;
                if (!(length(along) > 0))
                    continue;
                const auto count = std::size_t(std::ceil(length(along) / kDrawnStep)) + 1;
                const auto pointAt = [&](std::size_t i) { return from + along * (double(i) / double(count - 1)); };
                std::vector<char> truth(count);
                for (std::size_t i = 0; i < count; ++i)
                    truth[i] = seesTheViewer(onSurface(pointAt(i), r), view, r);
                lines.judge(truth, std::vector<char>(count, 1), length(along) / double(count - 1), pointAt);
            }
        }
        EXPECT_EQ(lines.throughSolid, 0) << "stretches drawn behind the solid:" << lines.examples.str();
    }
}

}  // namespace
}  // namespace penloom
