/*
 * Turns paths into polylines in two ways and checks both against points worked out by hand.
 * flattenPath converts from points to millimetres and halves curves until they are within a
 * tolerance in millimetres, whereas polylines keeps the path's own units and samples each curve at
 * a fixed number of steps. The two also differ on lone moves, on drawing after a close and on
 * curves that are not finite, so several tests run the same path through both.
 */
#include "Penloom/geometry/PathFlattening.h"

#include "Penloom/geometry/PolygonOperations.h"
#include "Penloom/geometry/Units.h"
#include "platform/graphics/CubicBezier.h"
#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using namespace platform;
using namespace test;
using testing::IsEmpty;
using testing::SizeIs;

// Scales up by the factor that flattenPath divides out again, so that expected values can be
// written in the numbers of the original path.
Path inPoints(const Path& millimeters) {
    return millimeters.transformed(AffineTransform::scaling(kPointsPerMillimeter, kPointsPerMillimeter));
}

// Three points make a quadratic; any other count is read as a cubic and needs at least four.
Path curveThrough(const Points& points) {
    Path path;
    path.moveTo(points[0]);
    if (points.size() == 3)
        path.quadTo(points[1], points[2]);
    else
        path.cubicTo(points[1], points[2], points[3]);
    return path;
}

TEST(PathFlatteningTest, LoneMovesSurviveOnlyFixedStepSampling) {
    EXPECT_THAT(flattenPath({}, 0.1), IsEmpty());
    EXPECT_THAT(polylines({}, 24), IsEmpty());

    const Path moves = pathThrough({{{1, 2}}, {{3, 4}}});
    EXPECT_THAT(flattenPath(moves, 0.1), IsEmpty());
    EXPECT_THAT(polylines(moves, 24), polylinesNear({{{1, 2}}, {{3, 4}}}));
}

TEST(PathFlatteningTest, ConvertsToMillimetresAndRepeatsTheStartOnceOnClose) {
    Path path;
    path.addRect({0, 0, 72, 72});
    path.addLines(Points{{0, 0}, {72, 0}, {0, 72}, {0, 0}}, true);

    // 72 points are 25.4 mm. The second outline already ends at its start, so closing it adds no
    // further point.
    EXPECT_THAT(flattenPath(path, 0.1), polylinesNear({{{0, 0}, {25.4, 0}, {25.4, 25.4}, {0, 25.4}, {0, 0}},
                                                       {{0, 0}, {25.4, 0}, {0, 25.4}, {0, 0}}}));
}

TEST(PathFlatteningTest, DrawingOnAfterACloseStartsFromTheSubpathsStart) {
    Path path;
    path.addLines(Points{{1, 1}, {5, 1}}, true);
    path.quadTo({1, 5}, {1, 9});

    // The curve after the close becomes a polyline of its own here, but carries on the closed one
    // in the fixed-step result below.
    EXPECT_THAT(flattenPath(inPoints(path), 0.1), polylinesNear({{{1, 1}, {5, 1}, {1, 1}}, {{1, 1}, {1, 9}}}));
    EXPECT_THAT(polylines(path, 2), polylinesNear({{{1, 1}, {5, 1}, {1, 1}, {1, 5}, {1, 9}}}));
}

TEST(PathFlatteningTest, HalvesCurvesUntilTheControlPointsAreNearTheChord) {
    const struct {
        const char* name;
        Points curve;
        double tolerance;
        Points expected;
    } cases[] = {
        {"straight quadratic", {{0, 0}, {3, 3}, {8, 8}}, 0.01, {{0, 0}, {8, 8}}},
        {"straight cubic", {{0, 0}, {1, 0}, {2, 0}, {8, 0}}, 0.01, {{0, 0}, {8, 0}}},
        {"just flat", {{0, 0}, {4, 4}, {8, 0}}, 4.01, {{0, 0}, {8, 0}}},
        {"just not flat", {{0, 0}, {4, 4}, {8, 0}}, 3.99, {{0, 0}, {4, 2}, {8, 0}}},
        {"two rounds", {{0, 0}, {4, 4}, {8, 0}}, 0.5, {{0, 0}, {2, 1.5}, {4, 2}, {6, 1.5}, {8, 0}}},
        {"second control only", {{0, 0}, {8, 0}, {16, 8}, {24, 0}}, 4, {{0, 0}, {12, 3}, {24, 0}}},
        {"loop back to the start", {{0, 0}, {8, 0}, {0, 0}}, 0.1, {{0, 0}, {4, 0}, {0, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_THAT(flattenPath(inPoints(curveThrough(c.curve)), c.tolerance), polylinesNear({c.expected})) << c.name;
}

TEST(PathFlatteningTest, StaysWithinTheTolerance) {
    const CubicBezier curve{{0, 0}, {300, 200}, {-100, 200}, {200, 0}};
    const Path path = inPoints(curveThrough({curve.start, curve.control1, curve.control2, curve.end}));
    for (const double tolerance : {1.0, 0.1, 0.001}) {
        const Polyline line = flattenPath(path, tolerance).at(0);
        // Steps of 1/101 meet no halving point between the ends. The boundary includes the side
        // from the line's end back to its start, but the curve is already 5.9 above that at the
        // first step.
        for (double t = 0; t <= 1; t += 1.0 / 101)
            ASSERT_LT(distanceToPolygonBoundary(line, curve.at(t)), tolerance) << "t = " << t;
    }
}

TEST(PathFlatteningTest, SamplesCurvesAtEqualStepsInThePathsOwnUnits) {
    const Path quadratic = curveThrough({{0, 0}, {4, 4}, {8, 0}});
    EXPECT_THAT(polylines(quadratic, 4), polylinesNear({{{0, 0}, {2, 1.5}, {4, 2}, {6, 1.5}, {8, 0}}}));
    // No steps at all still draws the chord.
    EXPECT_THAT(polylines(quadratic, 0), polylinesNear({{{0, 0}, {8, 0}}}));
    EXPECT_THAT(polylines(curveThrough({{0, 0}, {0, 27}, {27, 54}, {27, 0}}), 3),
                polylinesNear({{{0, 0}, {7, 24}, {20, 30}, {27, 0}}}));
}

TEST(PathFlatteningTest, CoordinatesThatAreNotFiniteLeaveAGap) {
    Path path = pathThrough({{{0, 0}, {1, 0}, {kNaN, 0}, {3, 0}, {4, 0}}});
    path.quadTo({5, kInfinity}, {6, 0});
    path.lineTo({7, 0});

    EXPECT_THAT(flattenPath(inPoints(path), 0.1),
                polylinesNear({{{0, 0}, {1, 0}}, {{3, 0}, {4, 0}}, {{6, 0}, {7, 0}}}));
    // With fixed steps the curve's end (6, 0) is lost as well, which leaves (7, 0) alone.
    EXPECT_THAT(polylines(path, 4), polylinesNear({{{0, 0}, {1, 0}}, {{3, 0}, {4, 0}}, {{7, 0}}}));
}

TEST(PathFlatteningTest, SubdivisionEndsForZeroToleranceAndHugeCurves) {
    // Halving stops after 12 rounds: 4096 pieces have 4097 points.
    EXPECT_THAT(flattenPath(curveThrough({{0, 0}, {4, 4}, {8, 0}}), 0).at(0), SizeIs(4097));
    EXPECT_THAT(flattenPath(curveThrough({{0, 0}, {0, 1e100}, {1e100, 1e100}, {1e100, 0}}), 0.1).at(0), SizeIs(4097));
}

}  // namespace
}  // namespace penloom
