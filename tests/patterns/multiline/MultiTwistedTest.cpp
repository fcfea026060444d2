#include "Penloom/engines/multiline/MultiTwistedEngine.h"
#include "Penloom/patterns/multiline/MultiTwistedConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <cmath>
#include <numbers>
#include <random>

namespace penloom {
namespace {

using namespace test;
using platform::JsonValue;
using std::numbers::pi;

constexpr platform::Rect kTwistedFrame{0, 0, 200, 100};

/// One ring of triangles far apart from one another, so that no copy hides another.
MultiTwistedEngine sparseRing() {
    MultiTwistedEngine engine;
    engine.ringDiameters = {45};
    engine.ringSides = {3};
    engine.polygonRadius = 5;
    engine.stepsPerRing = 8;
    engine.overlap = 0;
    engine.twist = 3;
    engine.lissajousFrequency = 2;
    engine.polygonLissajousFrequency = 2;
    engine.rotationOffsetEighths = 2;
    engine.phaseOffset = 0.5;
    engine.sections = 1;
    return engine;
}

/// Vertex v of copy k of ring 0, from the formulas: scale 50 / (5 + 45) = 1 about the centre (100, 50).
platform::Point vertex(const MultiTwistedEngine& e, int k, int v) {
    const int sides = 3;
    const double theta = e.rotationOffsetEighths * pi / 8 + 2 * pi * (k + e.phaseOffset) / e.stepsPerRing;
    const double cx = 100 + 45 * std::cos(theta);
    const double cy = 50 + 45 * std::sin(e.lissajousFrequency * theta);
    const double phi = 2 * pi * (static_cast<double>(v) / sides + e.twist / sides / e.stepsPerRing * k);
    return {cx + 5 * std::cos(e.polygonLissajousFrequency * phi), cy + 5 * std::sin(phi)};
}

/// Whether side `side` of copy k of ring 0 joins two corners apart: where the polygon's Lissajous figure folds back,
/// two corners meet and the side would be only a dot.
bool sideHasLength(const MultiTwistedEngine& e, int k, int side) {
    const platform::Point start = vertex(e, k, side);
    const platform::Point end = vertex(e, k, (side + 1) % 3);
    return std::hypot(end.x - start.x, end.y - start.y) > 1e-6;
}

/// The points of the sides of the eight copies from k = `first` that join corners apart, two each.
std::size_t pointsOfSidesWithLength(const MultiTwistedEngine& e, int first) {
    std::size_t points = 0;
    for (int k = first; k < first + 8; ++k)
        for (int side = 0; side < 3; ++side)
            points += sideHasLength(e, k, side) ? 2 : 0;
    return points;
}

bool samePoints(const platform::Path& a, const platform::Path& b) {
    return std::ranges::equal(a.points(), b.points());
}

double straightInkLength(const platform::Path& path) {
    double length = 0;
    const auto points = path.points();
    for (std::size_t i = 1; i < points.size(); ++i)
        if (path.verbs()[i] == platform::PathVerb::line)
            length += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    return length;
}

TEST(MultiTwistedTest, CopiesFollowTheOrbitAndTurn) {
    for (const int overlap : {0, 2}) {
        SCOPED_TRACE(overlap);
        MultiTwistedEngine engine = sparseRing();
        engine.overlap = overlap;
        engine.sections = 8;  // one step each: the hiding copies of a section are far from its drawn one
        const platform::Path path = draw(engine, kTwistedFrame);
        // Some copies fold two corners together: their sides between them are dots, and not drawn.
        ASSERT_EQ(path.points().size(), pointsOfSidesWithLength(engine, overlap));
        EXPECT_LT(path.points().size(), 8u * 3u * 2u);
        // The drawn copies are k = overlap … 7 + overlap; the last ones repeat the first orbit positions.
        std::size_t at = 0;
        for (int copy = 0; copy < 8; ++copy) {
            const int k = copy + overlap;
            for (int side = 0; side < 3; ++side) {
                if (!sideHasLength(engine, k, side))
                    continue;
                EXPECT_EQ(path.verbs()[at], platform::PathVerb::move);
                EXPECT_THAT(path.points()[at], pointNear(vertex(engine, k, side)));
                EXPECT_THAT(path.points()[at + 1], pointNear(vertex(engine, k, (side + 1) % 3)));
                at += 2;
            }
        }
    }
}

/// Squares about one centre, each turned a little further: every copy's sides are partly inside the earlier ones.
MultiTwistedEngine turningSquares(int steps, int sections) {
    MultiTwistedEngine engine;
    engine.ringDiameters = {0};
    engine.ringSides = {4};
    engine.polygonRadius = 50;
    engine.stepsPerRing = steps;
    engine.overlap = 0;
    engine.twist = 0.5 * steps;  // an eighth of a turn (45°) per step
    engine.sections = sections;
    return engine;
}

TEST(MultiTwistedTest, CopiesHideOnlyWithinTheirSection) {
    const double perimeter = 4 * 50 * std::sqrt(2.0);
    // A square turned by 45° over another keeps 2 − √2 of each side outside it.
    const double partial = perimeter * (2 - std::sqrt(2.0));
    struct Case {
        int steps;
        int sections;
        int unhidden;
    };
    const Case cases[] = {
        {2, 1, 1}, {2, 2, 2}, {2, 0, 1}, {2, 9, 2},
        {10, 3, 4},  // sections of 3, 3, 3 and 1 step
        {10, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.steps << " steps, " << c.sections << " sections");
        if (c.steps == 10) {
            // Beyond the second copy the earlier turns hide more; compare with single-step sections instead.
            const double separate = straightInkLength(draw(turningSquares(10, 10), kTwistedFrame));
            const double joined = straightInkLength(draw(turningSquares(10, c.sections), kTwistedFrame));
            EXPECT_NEAR(separate, 10 * perimeter, 1e-6);
            EXPECT_LT(joined, separate - 1);
            continue;
        }
        const double expected = c.unhidden * perimeter + (c.steps - c.unhidden) * partial;
        EXPECT_NEAR(straightInkLength(draw(turningSquares(c.steps, c.sections), kTwistedFrame)), expected, 1e-6);
    }
    // Three sections of three steps each hide alike; the fourth, of one step, hides nothing.
    const platform::Path thirds = draw(turningSquares(10, 3), kTwistedFrame);
    EXPECT_GT(straightInkLength(thirds), straightInkLength(draw(turningSquares(10, 1), kTwistedFrame)));
}

TEST(MultiTwistedTest, SmallRingsAndFlatPolygons) {
    MultiTwistedEngine twoSides = sparseRing();
    twoSides.ringSides = {2};
    // Drawn as a triangle.
    EXPECT_EQ(draw(twoSides, kTwistedFrame).points().size(), pointsOfSidesWithLength(twoSides, 0));

    // Without a radius every copy is a single point: a pen would only put its dot on paper for each side.
    MultiTwistedEngine flat = turningSquares(6, 1);
    flat.ringDiameters = {40};
    flat.polygonRadius = 0;
    EXPECT_TRUE(draw(flat, kTwistedFrame).isEmpty());
}

TEST(MultiTwistedTest, DegenerateEnginesAreEmpty) {
    std::vector<MultiTwistedEngine> cases(6, sparseRing());
    cases[0].ringDiameters.clear();
    cases[1].ringSides.clear();
    cases[2].stepsPerRing = 0;
    cases[3].polygonRadius = -45;
    cases[4].ringDiameters = {NAN};
    cases[5].polygonRadius = 1e308;
    cases[5].ringDiameters = {1e308};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(draw(cases[i], kTwistedFrame).isEmpty());
    }
    MultiTwistedEngine negativeOverlap = sparseRing();
    negativeOverlap.overlap = -50;
    EXPECT_TRUE(samePoints(draw(negativeOverlap, kTwistedFrame), draw(sparseRing(), kTwistedFrame)));
}

TEST(MultiTwistedTest, TheEngineTakesTheRingsInUseAndTheCaps) {
    MultiTwistedConfig config;
    config.ringCount = 3;
    auto engine = engineOf<MultiTwistedEngine>(config);
    EXPECT_EQ(engine.ringDiameters, (std::vector<double>{80, 55, 30}));
    EXPECT_EQ(engine.ringSides, (std::vector<int>{3, 4, 5}));
    config.ringCount = 9;
    EXPECT_EQ(engineOf<MultiTwistedEngine>(config).ringSides.size(), 5u);
    config.ringCount = -1;
    EXPECT_TRUE(engineOf<MultiTwistedEngine>(config).ringDiameters.empty());
    EXPECT_TRUE(draw(config).isEmpty());

    config.ringCount = 2;
    config.ringOneSides = 1'000'000;
    config.stepsPerRing = 2'000'000'000;
    config.overlap = -7;
    engine = engineOf<MultiTwistedEngine>(config);
    EXPECT_EQ(std::tuple(engine.ringSides[0], engine.stepsPerRing, engine.overlap),
              std::tuple(MultiTwistedConfig::kMaxSides, MultiTwistedConfig::kMaxStepsPerRing, 0));
    config.overlap = 1'000'000;
    EXPECT_EQ(engineOf<MultiTwistedEngine>(config).overlap, MultiTwistedConfig::kMaxOverlap);
    const MultiTwistedConfig reopened = reloaded(config);
    EXPECT_EQ(std::tuple(reopened.ringOneSides, reopened.stepsPerRing, reopened.overlap),
              std::tuple(1'000'000, 2'000'000'000, 1'000'000));
}

TEST(MultiTwistedTest, ADocumentKeepsEveryRingRounded) {
    MultiTwistedConfig config;
    config.ringCount = 2;
    config.ringOneDiameter = 62.5;
    config.ringTwoDiameter = -62.5;
    config.twist = 7.25;
    config.phaseOffset = 12.5;
    const JsonValue json = config.toJson();
    EXPECT_EQ(json, JsonValue::parse(R"({"parameterMode": "design", "ringCount": 2,
        "ringOneDiameter": 63, "ringOneSides": 3, "ringTwoDiameter": -63, "ringTwoSides": 4,
        "ringThreeDiameter": 30, "ringThreeSides": 5, "ringFourDiameter": 20, "ringFourSides": 6,
        "ringFiveDiameter": 10, "ringFiveSides": 7, "polygonRadius": 20, "stepsPerRing": 200, "overlap": 20,
        "sections": 2, "twist": 7.3, "lissajousFrequency": 1, "polygonLissajousFrequency": 1,
        "rotationOffsetEighths": 0, "phaseOffset": 13})"));

    MultiTwistedConfig whole;
    whole.parameterMode = ParameterMode::formula;
    whole.ringCount = 1;
    EXPECT_EQ(reloaded(whole), whole);

    const std::string keys[] = {"parameterMode", "ringCount", "ringThreeSides", "polygonRadius", "phaseOffset"};
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        JsonValue missing = json;
        missing.remove(key);
        EXPECT_ANY_THROW((void)decoded<MultiTwistedConfig>(missing));
    }
    EXPECT_ANY_THROW((void)decoded<MultiTwistedConfig>(jsonWith(config, {{"ringCount", 2.5}})));
}

TEST(MultiTwistedTest, ModesShowRowsButDrawAlike) {
    MultiTwistedConfig config;
    const ParameterSchema schema = config.schema();
    EXPECT_TRUE(schema.showsModeSwitcher);
    EXPECT_TRUE(schema.designDescriptors.empty());
    EXPECT_EQ(schema.formulaDescriptors.size(), 8u);
    ASSERT_EQ(schema.sharedDescriptors.size(), 17u);
    config.ringCount = 2;
    std::size_t visible = 0;
    for (const ParameterDescriptor& row : schema.sharedDescriptors)
        visible += row.isVisible(config) ? 1 : 0;
    EXPECT_EQ(visible, 2u + 2u * 3u);
    const auto header = std::get<ParameterDescriptor::SectionHeader>(schema.sharedDescriptors[2 + 3 * 4].control);
    EXPECT_EQ(header.title, "Ring 5");

    MultiTwistedConfig formula = config;
    formula.parameterMode = ParameterMode::formula;
    EXPECT_TRUE(samePoints(draw(formula), draw(config)));
}

TEST(MultiTwistedTest, SlidersAndRandomizeKeepTheStoredSteps) {
    MultiTwistedConfig config;
    const ParameterSchema schema = config.schema();
    const auto setSlider = [&](const ParameterDescriptors& rows, std::string_view id, double value) {
        const auto row = std::ranges::find(rows, id, &ParameterDescriptor::id);
        ASSERT_NE(row, rows.end()) << id;
        std::get<ParameterDescriptor::DoubleSlider>(row->control).field.set(config, value);
    };
    setSlider(schema.sharedDescriptors, "polygonRadius", 12.6);
    setSlider(schema.sharedDescriptors, "ringDiameter2", 40.4);
    setSlider(schema.formulaDescriptors, "twist", 3.14159);
    setSlider(schema.formulaDescriptors, "phaseOffset", -7.5);
    EXPECT_EQ(std::tuple(config.polygonRadius, config.ringTwoDiameter, config.twist, config.phaseOffset),
              std::tuple(13.0, 40.0, 3.1, -8.0));

    std::mt19937_64 words(7);
    for (int round = 0; round < 20; ++round) {
        struct Words final : RandomSource {
            std::mt19937_64* words;
            std::uint64_t nextWord() override { return (*words)(); }
        } random;
        random.words = &words;
        config.randomize(random);
        const MultiTwistedConfig reopened = reloaded(config);
        ASSERT_EQ(reopened, config);
        ASSERT_GE(config.ringCount, 2);
        ASSERT_LE(config.phaseOffset, 30);
    }
}

}  // namespace
}  // namespace penloom
