/*
 * Runs polylines and a circle through clipPolylinesByMasks and checks which stretches are left.
 * Most cases go through one helper that turns millimetre lines into points, clips and flattens
 * them, so expectations read in millimetres; the circle and outline cases call the clipper
 * directly on paths. Mask offsets and sizes stay in millimetres throughout, while the origin is
 * passed in points.
 */
#include "Penloom/geometry/clipping/MaskClipping.h"

#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/geometry/Units.h"
#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using namespace platform;
using namespace test;

using Lines = std::vector<Polyline>;

constexpr auto kRect = MaskShape::rect;
constexpr auto kEllipse = MaskShape::ellipse;

/// Masks lines that are given, like the result, in millimetres.
Lines masked(const Lines& lines, const std::vector<MaskRegion>& masks, Point originMM = {}) {
    const Path path = pathFromPolylines(lines, kPointsPerMillimeter);
    return flattenPath(clipPolylinesByMasks(path, masks, originMM * kPointsPerMillimeter, 0.1), 0.1);
}

TEST(MaskClippingTest, CurvesSurviveOnlyWithoutMasks) {
    Path circle;
    circle.addEllipse({0, 0, 100, 100});
    // With an empty mask list the path must come back equal, cubics included; one mask, even one
    // that touches nothing, is enough to have it flattened.
    EXPECT_EQ(clipPolylinesByMasks(circle, {}, {}, 0.1), circle);

    const MaskRegion farAway[] = {{kRect, {500, 500}, {1, 1}}};
    const Path flattened = clipPolylinesByMasks(circle, farAway, {}, 0.1);
    EXPECT_EQ(verbCount(flattened, PathVerb::cubic), 0u);
    EXPECT_NEAR(inkLength(flattened), inkLength(circle), 0.5);
}

TEST(MaskClippingTest, CutsTheMaskedStretchOutOfALine) {
    const struct {
        const char* name;
        std::vector<MaskRegion> masks;
        // The x in millimetres where the line along y = 0 stops, and below it where it resumes.
        // For the ellipse off the line, the half axes are 10 and 5 and the centre is 3 away, so
        // the half chord is 10 * sqrt(1 - 0.36) = 8 around x = 1, giving -7 and 9.
        double cutFrom;
        double cutTo;
    } cases[] = {
        {"rectangle", {{kRect, {}, {10, 4}}}, -5, 5},
        {"turned rectangle", {{kRect, {}, {10, 4}, 90}}, -2, 2},
        {"ellipse off the line", {{kEllipse, {1, 3}, {20, 10}}}, -7, 9},
        {"turned ellipse", {{kEllipse, {}, {10, 4}, 90}}, -2, 2},
        // The bar's axis meets the line at x = -5 only when it turns from x towards y.
        {"direction of turning", {{kRect, {0, 5}, {40, std::sqrt(2.0)}, 45}}, -6, -4},
        {"overlapping masks", {{kRect, {-2, 0}, {6, 6}}, {kEllipse, {3, 0}, {8, 8}}}, -5, 7},
    };
    for (const auto& c : cases)
        EXPECT_THAT(masked({{{-20, 0}, {20, 0}}}, c.masks),
                    polylinesNear({{{-20, 0}, {c.cutFrom, 0}}, {{c.cutTo, 0}, {20, 0}}}))
            << c.name;
}

TEST(MaskClippingTest, OffsetsAreMeasuredFromTheOrigin) {
    // The mask's centre is 100 + 10 = 110, and half its width of 4 puts the cuts at 108 and 112.
    EXPECT_THAT(masked({{{0, 50}, {200, 50}}}, {{kRect, {10, 0}, {4, 4}}}, {100, 50}),
                polylinesNear({{{0, 50}, {108, 50}}, {{112, 50}, {200, 50}}}));
}

TEST(MaskClippingTest, KeepsCornersOutsideAndDropsThoseInside) {
    // Both shapes reach 5 from the centre along the axes, so one expectation serves both: the
    // first line loses its corners at (0, 0) and (0, 1), the second vanishes whole, the third is
    // untouched.
    const Lines lines{{{-9, 9}, {-9, 0}, {0, 0}, {0, 1}, {0, 9}, {9, 9}}, {{-1, -1}, {1, 1}}, {{7, 7}, {8, 8}}};
    for (const MaskShape shape : allCases<MaskShape>())
        EXPECT_THAT(masked(lines, {{shape, {}, {10, 10}}}),
                    polylinesNear({{{-9, 9}, {-9, 0}, {-5, 0}}, {{0, 5}, {0, 9}, {9, 9}}, {{7, 7}, {8, 8}}}))
            << caseName(shape);
}

TEST(MaskClippingTest, LinesOnTheOutline) {
    // Whole multiples of the conversion factor put the lines exactly on the outline.
    constexpr Size kSize{16 * kMillimetersPerPoint, 16 * kMillimetersPerPoint};
    const struct {
        const char* name;
        MaskShape shape;
        Polyline line;
        bool survives;
    } cases[] = {
        {"along a rectangle's edge", kRect, {{-4, 8}, {4, 8}}, false},
        {"tangent to an ellipse", kEllipse, {{-16, 8}, {16, 8}}, true},
        {"ending on an ellipse", kEllipse, {{16, 0}, {8, 0}}, true},
        {"leading away from an ellipse", kEllipse, {{8, 0}, {16, 0}}, true},
        {"no length, inside an ellipse", kEllipse, {{1, 1}, {1, 1}}, false},
    };
    for (const auto& c : cases) {
        // The size comes to 16 points, so the outline lies 8 from the centre in the points that
        // the lines use.
        const MaskRegion masks[] = {{c.shape, {}, kSize}};
        EXPECT_THAT(subpathVertices(clipPolylinesByMasks(pathThrough({c.line}), masks, {}, 0.1)),
                    polylinesNear(c.survives ? Lines{c.line} : Lines{}))
            << c.name;
    }
}

TEST(MaskClippingTest, DegenerateMasksRemoveNothing) {
    // The line crosses the centre, so a mask that took effect would split it.
    const Lines lines{{{-20, 0}, {20, 0}}};
    for (const MaskShape shape : allCases<MaskShape>()) {
        const std::vector<MaskRegion> masks{{shape, {}, {0, 10}},
                                            {shape, {}, {10, -10}},
                                            {shape, {}, {kNaN, 10}},
                                            {shape, {kNaN, 0}, {10, 10}},
                                            {shape, {}, {10, 10}, kInfinity}};
        EXPECT_THAT(masked(lines, masks), polylinesNear(lines)) << caseName(shape);
    }
}

}  // namespace
}  // namespace penloom
