/*
 * Checks the geometry, the corner styles and the stored form of constant-width figures. The
 * geometry tests fill in parameters, draw an engine into an area and measure the vertices of the
 * resulting subpaths, often by their extent along a direction. The later tests start from the
 * config instead and look at the engine built from it, at its JSON and at its randomised values.
 * Rotations given to the parameters are in degrees, while the measuring code here works in
 * radians.
 */
#include "Penloom/engines/shapes/ConstantWidthEngine.h"
#include "Penloom/patterns/shapes/ConstantWidthConfig.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <numbers>

namespace penloom {
namespace {

using platform::Point;

constexpr platform::Rect kConstantWidthArea{0, 0, 400, 400};

/// The extent of the points along the direction `angle`.
double widthAlong(const test::Points& points, double angle) {
    // Each point is projected onto the unit vector of `angle`, in radians, and the span of the
    // projections is the width. The starting bounds lie far outside the drawing area, so the first
    // point replaces both; an empty set of points would give -2e300.
    double lowest = 1e300, highest = -1e300;
    for (const Point p : points) {
        const double along = p.x * std::cos(angle) + p.y * std::sin(angle);
        lowest = std::min(lowest, along);
        highest = std::max(highest, along);
    }
    return highest - lowest;
}

TEST(ConstantWidthTest, ReuleauxPolygonsAreEquallyWideInEveryDirection) {
    for (const std::int64_t sides : {3, 5, 9}) {
        for (const double rotation : {0.0, 90.0, 17.0}) {
            SCOPED_TRACE(testing::Message() << sides << " sides at " << rotation);
            ConstantWidthParameters parameters;
            parameters.sides = sides;
            parameters.rotation = rotation;
            const auto outlines =
                test::subpathVertices(test::draw(ConstantWidthEngine(parameters), kConstantWidthArea));
            // The vertices are indexed right below, so a wrong number of outlines has to stop the
            // test here.
            ASSERT_EQ(outlines.size(), 1u);
            // The width along the x axis is the reference for the other directions. Half a turn is
            // enough, since turning the direction by π merely flips the sign of the projections.
            // The tolerance is relative because the arcs are sampled at a finite number of points:
            // a width of 400 may vary by 0.08.
            const double width = widthAlong(outlines[0], 0);
            for (double angle = 0; angle < std::numbers::pi; angle += 0.1)
                EXPECT_NEAR(widthAlong(outlines[0], angle), width, width * 2e-4) << angle;
        }
    }
}

TEST(ConstantWidthTest, EachArcOfTheTriangleIsCentredOnTheOppositeVertex) {
    ConstantWidthParameters parameters;
    parameters.rotation = 90;
    const auto outline = test::subpathVertices(test::draw(ConstantWidthEngine(parameters), kConstantWidthArea))[0];
    // Fitting keeps the shape; recover the vertices as the points farthest from the centre of the bounds.
    const Point centre = test::draw(ConstantWidthEngine(parameters), kConstantWidthArea).boundingBox().center();
    // Three arcs share the 3600 steps. An arc of 1200 steps holds both of its ends, so it has 1201
    // points and the whole outline 3603.
    const std::size_t perArc = 3600 / 3 + 1;
    ASSERT_EQ(outline.size(), 3 * perArc);
    // The first point of an arc is a vertex, which puts them at indices 0, 1201 and 2402. The arc
    // that starts at vertex 0 must stay one side length away from vertex 2, the vertex facing it.
    const Point vertex0 = outline[0], vertex1 = outline[perArc], vertex2 = outline[2 * perArc];
    EXPECT_NEAR(vertex0.x, centre.x, 1e-9) << "vertex 0 straight along the y axis";
    const double side = length(vertex1 - vertex0);
    for (std::size_t i = 0; i < perArc; ++i)
        EXPECT_NEAR(length(outline[i] - vertex2), side, 1e-9) << i;
    // The loop has already tied vertex 0 to vertex 2 at i = 0. This last side completes the
    // equilateral triangle.
    EXPECT_NEAR(length(vertex2 - vertex1), side, 1e-9);
}

TEST(ConstantWidthTest, DegenerateOrCancelledFiguresDrawNothing) {
    // Pairs of sides and iterations that must give an empty path. Four sides are among them
    // because an even polygon has no vertex opposite a side on which an arc could be centred. The
    // last two pairs have a valid triangle, so there the iteration count alone is the reason.
    const std::pair<std::int64_t, std::int64_t> shapes[] = {{4, 1}, {2, 1}, {1, 1}, {-3, 1}, {3, 0}, {3, -2}};
    for (const auto& [sides, iterations] : shapes) {
        ConstantWidthParameters parameters;
        parameters.sides = sides;
        parameters.iterations = iterations;
        EXPECT_TRUE(test::draw(ConstantWidthEngine(parameters)).isEmpty()) << sides << " " << iterations;
    }
    ConstantWidthParameters noSteps;
    noSteps.totalSteps = 0;
    EXPECT_TRUE(test::draw(ConstantWidthEngine(noSteps)).isEmpty());
    // The parameters are the defaults here, so the cancelled token is what empties the path.
    EXPECT_TRUE(ConstantWidthEngine().generatePath(kConstantWidthArea, test::cancelledToken()).isEmpty());
}

TEST(ConstantWidthTest, NestedOutlinesShrinkByTheDecay) {
    ConstantWidthParameters parameters;
    parameters.type = ConstantWidthType::petaled;
    parameters.smoothing = 0.3;
    parameters.iterations = 3;
    parameters.decay = 0.8;
    const auto outlines = test::subpathVertices(test::draw(ConstantWidthEngine(parameters), kConstantWidthArea));
    ASSERT_EQ(outlines.size(), 3u);
    // Ratios are compared so that the scale which fits the figure into the area cancels out. The
    // third outline has the decay applied twice: 0.8 · 0.8 = 0.64.
    EXPECT_NEAR(widthAlong(outlines[1], 0) / widthAlong(outlines[0], 0), 0.8, 1e-9);
    EXPECT_NEAR(widthAlong(outlines[2], 0) / widthAlong(outlines[0], 0), 0.64, 1e-9);
}

// A decay far from 1 overflows the scale of the later outlines: they are left out, never drawn at infinity.
TEST(ConstantWidthTest, OutlinesBeyondAnyScaleAreLeftOut) {
    // The factor of the k-th outline grows or sinks as a power of the decay. At 1e200 the second
    // factor is still a finite double and the third, 1e400, is not; -1e300 adds a change of sign,
    // and 1e-300 runs towards zero.
    for (const double decay : {1e300, -1e300, 1e200, 1e-300}) {
        for (const ConstantWidthType type : platform::allCases<ConstantWidthType>()) {
            ConstantWidthParameters parameters;
            parameters.type = type;
            parameters.smoothing = 0.3;
            parameters.iterations = 4;
            parameters.decay = decay;
            const platform::Path path = test::draw(ConstantWidthEngine(parameters), kConstantWidthArea);
            EXPECT_TRUE(test::isFinite(path)) << decay;
            EXPECT_FALSE(path.isEmpty()) << decay;
            // The two decays above 1 may leave one outline at most, and the check above demands
            // that something is drawn. The decays below 1, with -1e300 among them, are held to the
            // four outlines asked for.
            EXPECT_LE(test::subpathVertices(path).size(), decay < 1 ? 4u : 1u) << decay;
        }
    }
}

TEST(ConstantWidthTest, CornersFollowTheirType) {
    const auto drawn = [](ConstantWidthType type, double smoothing, std::int64_t sides = 5) {
        ConstantWidthParameters parameters;
        parameters.type = type;
        parameters.sides = sides;
        parameters.smoothing = smoothing;
        return test::draw(ConstantWidthEngine(parameters), kConstantWidthArea);
    };
    // The reference is a Reuleaux outline with smoothing 0.4. The loop below also draws that type
    // with 0, so their equality shows that smoothing has no effect on it.
    const platform::Path plain = drawn(ConstantWidthType::reuleaux, 0.4);
    for (const ConstantWidthType type : {ConstantWidthType::meissner, ConstantWidthType::truncated,
                                         ConstantWidthType::petaled, ConstantWidthType::reuleaux}) {
        EXPECT_EQ(drawn(type, 0), plain) << "no smoothing, no corners";
    }
    // 3600 / 5 = 720 steps per arc, then a cut, A = 360 points of a petal or B = 180 of a rounded corner.
    const std::pair<ConstantWidthType, std::size_t> perSide[] = {{ConstantWidthType::truncated, 722},
                                                                 {ConstantWidthType::meissner, 901},
                                                                 {ConstantWidthType::star, 901},
                                                                 {ConstantWidthType::petaled, 1081}};
    for (const auto& [type, points] : perSide)
        EXPECT_EQ(test::subpathVertices(drawn(type, 0.3))[0].size(), 5 * points) << int(type);
    // A rotor without eccentricity is a circle.
    const auto circle = test::subpathVertices(drawn(ConstantWidthType::wankel, 0, 3))[0];
    // The circle fills the area of 400 by 400, hence the radius of 200 around the centre of its
    // bounds.
    const Point centre = drawn(ConstantWidthType::wankel, 0, 3).boundingBox().center();
    for (const Point p : circle)
        EXPECT_NEAR(length(p - centre), 200, 1e-9);
}

TEST(ConstantWidthTest, SmoothingAboveAHalfNeverRunsAnArcBackwards) {
    for (const ConstantWidthType type : {ConstantWidthType::meissner, ConstantWidthType::truncated,
                                         ConstantWidthType::star, ConstantWidthType::petaled}) {
        SCOPED_TRACE(int(type));
        const auto drawn = [type](double smoothing) {
            ConstantWidthParameters parameters;
            parameters.type = type;
            parameters.smoothing = smoothing;
            return test::draw(ConstantWidthEngine(parameters), kConstantWidthArea);
        };
        // Larger values must draw exactly what 0.5 draws. The comparison with 0.45 guards the
        // limit from the other side: a limit of 0.4 would pass the first two checks but fail this
        // one.
        const platform::Path half = drawn(0.5);
        EXPECT_EQ(drawn(0.7), half);
        EXPECT_EQ(drawn(1), half);
        EXPECT_NE(drawn(0.45), half) << "up to 0.5 smoothing still changes the figure";
    }
}

TEST(ConstantWidthTest, CountsFromADocumentAreClampedWhereTheEngineIsBuilt) {
    // The first two members go into the config, the last two are what the engine built from it
    // must hold.
    struct Case {
        std::int64_t sidesIndex, iterations, sides, drawnIterations;
    };
    // An index i stands for 2i + 3 sides, so 4 gives 11 and 7 gives 17. Beyond the limits the
    // engine gets 1 or 99 sides and 0 or 20 iterations: -5 gives 1, not -7. The limit has to apply
    // before the doubling, because 2 · INT64_MIN does not fit into 64 bits.
    const Case cases[] = {{0, 1, 3, 1},
                          {4, 20, 11, 20},
                          {7, 3, 17, 3},
                          {-5, -4, 1, 0},
                          {1'000'000'000'000'000, 1'000'000'000'000, 99, 20},
                          {INT64_MIN, INT64_MIN, 1, 0}};
    for (const Case& c : cases) {
        ConstantWidthConfig config;
        config.sidesIndex = c.sidesIndex;
        config.iterations = c.iterations;
        const auto engine = test::engineOf<ConstantWidthEngine>(config);
        EXPECT_EQ(engine.sides, c.sides) << c.sidesIndex;
        EXPECT_EQ(engine.iterations, c.drawnIterations) << c.iterations;
        EXPECT_EQ(engine.totalSteps, 3600);
        EXPECT_EQ(test::reloaded(config), config) << "the stored values stay";
    }
}

TEST(ConstantWidthTest, IsSavedRoundedWithoutAModeAndReadsAsDesign) {
    ConstantWidthConfig config;
    config.type = ConstantWidthType::star;
    config.sidesIndex = 2;
    // 12.25, 0.125 and 0.875 are exact in binary and therefore true ties. Rotation keeps one
    // decimal, smoothing and decay keep two, and the ties go up to 12.3, 0.13 and 0.88.
    config.rotation = 12.25;
    config.smoothing = 0.125;
    config.iterations = 3;
    config.decay = 0.875;
    EXPECT_EQ(config.toJson(), platform::JsonValue::parse(R"({"type": "star", "sidesIndex": 2, "rotation": 12.3,
        "smoothing": 0.13, "iterations": 3, "decay": 0.88})"));
    // A mode key in the JSON is tolerated but has no effect: the config reads as design although
    // the key says formula.
    auto withMode = test::jsonWith(config, {{"parameterMode", "formula"}});
    EXPECT_EQ(test::decoded<ConstantWidthConfig>(withMode).parameterMode, ParameterMode::design);
    for (const char* key : {"type", "sidesIndex", "rotation", "smoothing", "iterations", "decay"}) {
        auto missing = config.toJson();
        missing.remove(key);
        EXPECT_ANY_THROW(test::decoded<ConstantWidthConfig>(missing)) << key;
    }
}

TEST(ConstantWidthTest, RandomisingKeepsTheTypeAndTheStoredSteps) {
    ConstantWidthConfig config;
    config.type = ConstantWidthType::wankel;
    // Six scripted values serve five fields. The results must lie on the steps that saving keeps,
    // such as 0.35 and 0.7, since a finer value would be rounded in the JSON and fail the
    // comparison after the reload.
    auto random = test::ScriptedRandomSource::at({1, 0.5, 0.25, 0, 1, 0});
    config.randomize(random);
    EXPECT_EQ(config.type, ConstantWidthType::wankel);
    EXPECT_EQ(config.sidesIndex, 4);
    EXPECT_EQ(config.rotation, 180);
    EXPECT_EQ(config.smoothing, 0.35);
    EXPECT_EQ(config.iterations, 5);
    EXPECT_EQ(config.decay, 0.7);
    EXPECT_EQ(test::reloaded(config), config);
}

}  // namespace
}  // namespace penloom
