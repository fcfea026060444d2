/*
 * Exercises the contour drawing stage by stage: choosing levels from field samples, selecting some
 * by index, smoothing and finishing the traced lines, and drawing whole paths, followed by the
 * configuration's documents and random draws. Where the engine's routines have fast ways to a
 * result, the tests compute the same result by a plain method, such as a full sort or hand-written
 * corner cutting, and compare the two. The finishing and smoothing comparisons are exact to the
 * bit, so even a reordered floating-point expression can fail them. Pseudo-random inputs use fixed
 * seeds.
 */
#include "Penloom/engines/simulation/ContourFieldEngine.h"
#include "Penloom/geometry/contours/ContourPolyline.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <random>

namespace penloom {
namespace {

using platform::ClosedRange;
using platform::JsonValue;
using Source = ContourFieldSource;

// A small field that is known to draw something. Tests change one setting at a time from here, so
// an empty or different path can be put down to that change.
ContourFieldParameters waves() {
    ContourFieldParameters parameters;
    parameters.source = Source::waves;
    parameters.waveFrequency = 2;
    parameters.levelCount = 5;
    parameters.gridResolution = 40;
    parameters.seed = 7;
    return parameters;
}

TEST(ContourFieldTest, LinearLevelsLeaveOutTheOuterTwentiethsAndQuantilesPickSortedSamples) {
    // The samples are shuffled on purpose: quantile levels must come from their sorted order, not
    // from their positions in the list.
    const std::vector<double> samples{4, 0, 9, 1, 3, 7, 2, 8, 5, 6, 10};  // m = 11
    ContourFieldEngine engine;
    const struct {
        int count;
        ContourLevelDistribution distribution;
        std::vector<double> levels;
    } cases[] = {
        {1, ContourLevelDistribution::linear, {5}},
        {2, ContourLevelDistribution::linear, {0.5, 9.5}},
        {3, ContourLevelDistribution::linear, {0.5, 5, 9.5}},
        // round(0.05 · 10) = 1, round(0.5 · 10) = 5, round(0.95 · 10) = 10 (halves away from zero).
        {3, ContourLevelDistribution::quantile, {1, 5, 10}},
        {1, ContourLevelDistribution::quantile, {5}},
        {0, ContourLevelDistribution::linear, {}},
        {-4, ContourLevelDistribution::quantile, {}},
    };
    for (const auto& [count, distribution, levels] : cases) {
        // Linear levels spread from 5 to 95 percent of the range, so three levels over 0 to 10 are
        // 0.5, 5 and 9.5. A single level sits in the middle, and a count of zero or less gives
        // none.
        engine.levelCount = count;
        engine.levelDistribution = distribution;
        EXPECT_THAT(engine.contourLevels(samples, 0, 10), testing::Pointwise(testing::DoubleNear(1e-12), levels))
            << count;
    }
}

// Quantile levels pick samples out of buckets of nearby values; every bucket and rank must still give the sample of a
// full sort, whatever the signs, repeats and spread of the values.
TEST(ContourFieldTest, QuantileLevelsAreTheSamplesAtTheirRanksInSortedOrder) {
    // Lists count consecutive doubles from a start value. Two thousand of them above 1.0 span less
    // than 1e-12, which crowds the values together as tightly as doubles allow.
    const auto ulpsAbove = [](double from, int count) {
        std::vector<double> values;
        for (double value = from; int(values.size()) < count; value = std::nextafter(value, HUGE_VAL))
            values.push_back(value);
        return values;
    };
    std::vector<double> spread;
    // The exponent runs from −20 to 20 as k advances, and each third value has its sign flipped,
    // so the samples cover many magnitudes on both sides of zero.
    for (int k = 0; k < 4000; ++k)
        spread.push_back(std::ldexp(std::sin(k * 0.37), (k * 7) % 41 - 20) * (k % 3 == 0 ? -1 : 1));
    std::vector<double> repeats;
    // Seven values from −3 to 3 recur in turn, so a rank usually falls inside a long run of equal
    // samples.
    for (int k = 0; k < 3000; ++k)
        repeats.push_back(double(k % 7) - 3);
    std::vector<double> zeros;
    // Mixes −0, +0 and a negative value almost at zero with small positive ones, so the sign has
    // to be ordered correctly right around zero.
    for (int k = 0; k < 500; ++k)
        zeros.push_back(k % 5 == 0 ? -0.0 : k % 5 == 1 ? 0.0 : k % 5 == 2 ? -1e-300 : k * 1e-3);
    std::vector<double> notFinite = spread;
    notFinite[17] = NAN;
    notFinite[400] = -INFINITY;
    const struct {
        const char* name;
        std::vector<double> values;
    } cases[] = {
        {"spread over signs and magnitudes", spread},
        {"one bucket", ulpsAbove(1.0, 2000)},
        {"repeats", repeats},
        {"zeros of both signs", zeros},
        {"one value", {-2.5}},
        {"not finite", notFinite},
    };
    ContourFieldEngine engine;
    engine.levelDistribution = ContourLevelDistribution::quantile;
    for (const auto& [name, values] : cases) {
        SCOPED_TRACE(name);
        std::vector<double> sorted = values;
        // NaN compares false with everything, which breaks the ordering that sort requires.
        // Sorting it as infinity gives it a definite place at the end.
        std::ranges::sort(sorted, {}, [](double value) { return std::isnan(value) ? HUGE_VAL : value; });
        for (const int count : {1, 2, 7, 32, 400}) {
            engine.levelCount = count;
            const std::vector<double> levels = engine.contourLevels(values, sorted.front(), sorted.back());
            // The size is asserted, not merely expected, because the loop below indexes levels up
            // to count.
            ASSERT_EQ(levels.size(), std::size_t(count));
            const double last = double(values.size() - 1);
            for (int k = 0; k < count; ++k) {
                // A lone level takes the middle, which also avoids dividing by zero. For seven
                // levels over 2000 samples, level 1 has q = 1/6 × 0.9 + 0.05 = 0.2, and 0.2 × 1999
                // = 399.8 picks the sorted sample at index 400.
                const double q = count == 1 ? 0.5 : double(k) / double(count - 1) * 0.9 + 0.05;
                const double expected = sorted[std::size_t(std::round(q * last))];
                // A sort may place −0 and +0 either way among each other, and NaN beside infinity.
                EXPECT_TRUE(levels[std::size_t(k)] == expected ||
                            (std::isnan(expected) && std::isinf(levels[std::size_t(k)])) ||
                            (std::isinf(expected) && std::isnan(levels[std::size_t(k)])))
                    << count << " levels, level " << k << ": " << levels[std::size_t(k)] << " for " << expected;
            }
        }
    }
}

TEST(ContourFieldTest, TheLevelIndexRangeSelectsLevelsInOrder) {
    const std::vector<double> levels{0, 1, 2, 3, 4};
    // The range counts level positions, both ends included, and is cut to those that exist: 2 to
    // 100 over five levels keeps 2, 3 and 4. The widest 64-bit range guards against overflow in
    // that cutting.
    const struct {
        std::optional<ClosedRange<std::int64_t>> range;
        std::vector<double> selected;
    } cases[] = {
        {std::nullopt, levels},
        {ClosedRange<std::int64_t>{2, 100}, {2, 3, 4}},
        {ClosedRange<std::int64_t>{-3, -1}, {}},
        {ClosedRange<std::int64_t>{0, 0}, {0}},
        {ClosedRange<std::int64_t>{INT64_MIN, INT64_MAX}, levels},
    };
    ContourFieldEngine engine;
    for (const auto& [range, selected] : cases) {
        engine.levelIndexRange = range;
        EXPECT_EQ(engine.applyLevelIndexRange(levels), selected);
    }
}

TEST(ContourFieldTest, SmoothingCutsCornersAndKeepsLoopsClosed) {
    using Points = std::vector<platform::Point>;
    // Two points have no corner to cut, so the line comes back as it was, without added points.
    EXPECT_EQ(smoothContour({{0, 0}, {4, 0}}), (Points{{0, 0}, {4, 0}}));
    // One open pass of (0,0) (4,0) (4,4): the ends and the quarter points of each segment.
    const Points open = smoothContour({{0, 0}, {4, 0}, {4, 4}});
    ASSERT_EQ(open.size(), 12u);  // n → 2n per pass
    EXPECT_EQ(open.front(), (platform::Point{0, 0}));
    EXPECT_EQ(open.back(), (platform::Point{4, 4}));
    EXPECT_EQ(open[1], (platform::Point{0.75 * 0 + 0.25 * 1, 0}));  // 0.75 · (0,0) + 0.25 · (1,0) of the first pass
    const Points closed = smoothContour({{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}});
    // Five points with the first repeated make four segments. The first pass gives 2 × 4 + 1 = 9
    // points, the second 2 × 8 + 1 = 17.
    ASSERT_EQ(closed.size(), 2 * (2 * (5 - 1) + 1 - 1) + 1u);
    EXPECT_EQ(closed.front(), closed.back());
    // The first pass cuts the bottom edge at x = 1 and x = 3, and the second cuts that piece at a
    // quarter: 0.75 × 1 + 0.25 × 3 = 1.5. The original corner is gone, since a loop has no ends to
    // keep.
    EXPECT_EQ(closed.front(), (platform::Point{0.75 * 1 + 0.25 * 3, 0}));
}

/// One pass of Chaikin's corner cutting, as written out by hand: each segment cut at a quarter and three quarters,
/// an open line keeping its ends, a closed one (its last point repeating its first) staying closed.
std::vector<platform::Point> chaikinPassByHand(const std::vector<platform::Point>& points, bool closed) {
    std::vector<platform::Point> cut;
    if (!closed)
        cut.push_back(points.front());
    // Needs at least one point: on an empty list this unsigned subtraction would wrap round.
    const std::size_t segments = points.size() - 1;
    for (std::size_t k = 0; k < segments; ++k) {
        const platform::Point s = points[k];
        // A closed line's last segment runs back to its first point.
        const platform::Point e = closed && k + 1 == segments ? points.front() : points[k + 1];
        // The weights and the order of the sums are part of the reference. An algebraically equal
        // form such as s + (e − s) × 0.25 may round differently and fail the comparison of bits.
        cut.push_back(s * 0.75 + e * 0.25);
        cut.push_back(s * 0.25 + e * 0.75);
    }
    // The loop is closed by copying its first cut point, not by computing it again, so both ends
    // agree to the bit.
    cut.push_back(closed ? cut.front() : points.back());
    return cut;
}

/// The bits of a point's coordinates, which tell −0 from 0.
std::array<std::uint64_t, 2> smoothedBits(platform::Point point) {
    return {std::bit_cast<std::uint64_t>(point.x), std::bit_cast<std::uint64_t>(point.y)};
}

TEST(ContourFieldTest, SmoothingIsTwoPassesOfCornerCuttingToTheBit) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> coordinate(-300, 300);
    // Counts start at three because smoothContour returns a two-point line unchanged, while the
    // hand-written passes would add points to it.
    for (const std::size_t count : {3U, 4U, 5U, 17U, 200U})
        for (const bool closed : {false, true}) {
            std::vector<platform::Point> line(count);
            for (platform::Point& point : line)
                point = {coordinate(random), coordinate(random)};
            // Overwriting the last point closes the line without changing its count; equal ends
            // are the sole sign of a loop that smoothContour receives.
            if (closed)
                line.back() = line.front();
            const auto expected = chaikinPassByHand(chaikinPassByHand(line, closed), closed);
            const auto smoothed = smoothContour(line);
            ASSERT_EQ(smoothed.size(), expected.size()) << count << (closed ? " closed" : " open");
            for (std::size_t i = 0; i < expected.size(); ++i)
                ASSERT_EQ(smoothedBits(smoothed[i]), smoothedBits(expected[i]))
                    << count << (closed ? " closed" : " open") << " at " << i;
        }
}

/// A traced contour finished by the plain steps, one after the other.
std::optional<Polyline> finishedStepByStep(Polyline traced, double tolerance, double minLength) {
    Polyline polyline = smoothContour(std::move(traced));
    // A tolerance of zero switches simplifying off, and a line of fewer than three points has no
    // inner point to drop.
    if (tolerance > 0 && polyline.size() >= 3)
        polyline = simplifyPolyline(polyline, tolerance);
    // The length is measured last, on the line as it will be drawn, because cutting corners and
    // dropping points can shorten it. A least length of zero keeps everything, however short.
    if (minLength > 0 && (polyline.size() < 2 || isShorterThan(polyline, minLength)))
        return std::nullopt;
    return polyline;
}

// A dropped contour and an empty one both give an empty list here, so callers have to compare
// has_value separately.
std::vector<std::array<std::uint64_t, 2>> pointBits(const std::optional<Polyline>& polyline) {
    std::vector<std::array<std::uint64_t, 2>> bits;
    if (polyline)
        std::ranges::transform(*polyline, std::back_inserter(bits), smoothedBits);
    return bits;
}

TEST(ContourFieldTest, AFinishedContourIsWhatSmoothingSimplifyingAndTheLeastLengthLeaveToTheBit) {
    // Straight lines, which smoothing and simplifying leave as long as they were but for rounding, zigzags and loops,
    // near the origin and far from it, stretched to lengths about the least length, within rounding of it on either
    // side, and far from it.
    std::mt19937 random(23);
    std::uniform_real_distribution<double> unit(-1, 1);
    enum class Shape { straight, zigzag, loop };
    // The loops make 3 × 4 × 2 × 10 × 8 = 1920 lines, each finished under four pairs of settings.
    // Factors such as 1 − 2^−52 put the length a rounding error away from the limit, where a
    // shortcut that estimates the length could decide differently from the full calculation.
    for (const Shape shape : {Shape::straight, Shape::zigzag, Shape::loop})
        for (const std::size_t count : {2U, 3U, 5U, 40U})
            for (const double origin : {0.0, 700.0})
                for (const double factor :
                     {0.25, 0.9, 1 - 0x1p-20, 1 - 0x1p-36, 1 - 0x1p-52, 1.0, 1 + 0x1p-52, 1 + 0x1p-36, 1.1, 4.0})
                    for (int draw = 0; draw < 8; ++draw) {
                        const platform::Point direction{unit(random), unit(random)};
                        Polyline line;
                        for (std::size_t k = 0; k < count; ++k) {
                            // Repeating one direction gives a straight line, while a new step for
                            // each point gives the zigzags and loops their corners.
                            const platform::Point step =
                                shape == Shape::straight ? direction : platform::Point{unit(random), unit(random)};
                            line.push_back(k == 0 ? platform::Point{origin, origin} : line.back() + step);
                        }
                        if (shape == Shape::loop && count >= 3)
                            line.back() = line.front();
                        // The target length is a whole number of sixteenths, which a double holds
                        // exactly. With a random value of 0.5 it is round(16 × 3.2) / 16 = 51 / 16
                        // = 3.1875.
                        const double length = 0x1p-4 * std::round(0x1p4 * (0.2 + 6 * std::abs(unit(random))));
                        double traced = 0;
                        for (std::size_t k = 1; k < line.size(); ++k)
                            traced += distance(line[k - 1], line[k]);
                        // Scaling about the first point gives the line a length of about length ×
                        // factor. The first point maps onto itself, so it can serve as the centre
                        // while the list is being overwritten, and a loop stays closed.
                        for (platform::Point& point : line)
                            point = line.front() + (point - line.front()) * (length * factor / traced);
                        for (const double tolerance : {0.0, 0.05})
                            for (const double minLength : {0.0, length}) {
                                const auto finished = finishedContour(line, tolerance, minLength);
                                const auto expected = finishedStepByStep(line, tolerance, minLength);
                                // Whether the contour was kept is checked before its points, and
                                // ASSERT stops at the first mismatch so that the printed settings
                                // belong to one case.
                                ASSERT_EQ(finished.has_value(), expected.has_value())
                                    << int(shape) << " " << count << " " << origin << " " << factor << " " << draw
                                    << " " << tolerance << " " << minLength;
                                ASSERT_EQ(pointBits(finished), pointBits(expected));
                            }
                    }
}

TEST(ContourFieldTest, DegenerateInputsGiveAnEmptyPath) {
    const platform::Rect rect{0, 0, 200, 100};
    const std::function<void(ContourFieldParameters&)> changes[] = {
        [](auto& p) { p.levelCount = 0; },
        [](auto& p) { p.levelCount = -5; },
        [](auto& p) { p.gridResolution = 3; },
        [](auto& p) { p.gridResolution = INT_MIN; },
        [](auto& p) { p.waveFrequency = 0; },  // a constant field
        [](auto& p) { p.source = Source::perlin, p.perlinFrequency = 0; },
        [](auto& p) {
            // Five levels have the indices 0 to 4, so 5 to 9 selects none of them.
            p.levelIndexRange = ClosedRange<std::int64_t>{5, 9};
        },
    };
    for (const auto& change : changes) {
        ContourFieldParameters parameters = waves();
        change(parameters);
        EXPECT_TRUE(test::draw(ContourFieldEngine(parameters), rect).isEmpty());
    }
    EXPECT_TRUE(test::draw(ContourFieldEngine(waves()), {0, 0, 0, 100}).isEmpty());
    EXPECT_TRUE(ContourFieldEngine(waves()).generatePath(rect, test::cancelledToken()).isEmpty());
    ContourFieldParameters smallest = waves();
    // Four is the smallest grid that still draws. With the refused 3 above, it pins the limit from
    // both sides.
    smallest.gridResolution = 4;
    EXPECT_FALSE(test::draw(ContourFieldEngine(smallest), rect).isEmpty());
}

// A cancel may leave runs going on workers after the draw has returned and its engine is gone.
TEST(ContourFieldTest, ADrawCancelledWhileItRunsReturnsNothing) {
    // Each call builds a new engine with its own lifetime. The fine grid, four octaves and sixty
    // levels make a draw long enough for a cancel to arrive while it is running.
    const auto heavyEngine = [] {
        ContourFieldParameters parameters;
        parameters.source = Source::warpedPerlin;
        parameters.perlinOctaves = 4;
        parameters.levelCount = 60;
        parameters.gridResolution = 300;
        return std::make_unique<ContourFieldEngine>(parameters);
    };
    // A cancel can also come too late, so a complete drawing is accepted beside an empty one; a
    // partial path is not.
    test::expectCancelledDrawsEmptyOrWhole(heavyEngine);
}

TEST(ContourFieldTest, TheSameParametersDrawTheSameAndTheSeedChangesTheField) {
    // Running through the sources shows that the seed reaches each of them, the waves included.
    for (const Source source : platform::allCases<Source>()) {
        ContourFieldParameters parameters = waves();
        parameters.source = source;
        const platform::Path first = test::draw(ContourFieldEngine(parameters));
        EXPECT_FALSE(first.isEmpty());
        EXPECT_TRUE(first == test::draw(ContourFieldEngine(parameters)));
        parameters.seed = 8;
        EXPECT_FALSE(first == test::draw(ContourFieldEngine(parameters))) << platform::caseName(source);
    }
}

TEST(ContourFieldTest, CountsFromADocumentAreCappedButKept) {
    ContourFieldConfig config;
    // Metaballs make makeField use pointCount, so its cap can be read from the number of blobs.
    config.source = Source::metaballs;
    config.gridResolution = INT_MAX;
    config.levelCount = INT_MAX;
    config.pointCount = INT_MAX;
    config.minPolylineLengthMM = 0;
    const auto engine = test::engineOf<ContourFieldEngine>(config);
    // The engine still holds the huge count; the cap applies when levels or blobs are built. That
    // keeps the stored number intact through saving and reopening.
    EXPECT_EQ(engine.levelCount, INT_MAX);
    EXPECT_EQ(engine.contourLevels(std::vector<double>{0, 1}, 0, 1).size(),
              std::size_t(ContourFieldEngine::kMaxLevelCount));
    EXPECT_EQ(std::get<MetaballField>(engine.makeField().variant()).blobs.size(),
              std::size_t(ContourFieldEngine::kMaxPointCount));
    EXPECT_EQ(test::reloaded(config).gridResolution, INT_MAX);
}

TEST(ContourFieldTest, PointCountsBelowOneBuildOneAndOctavesStayWithinOneToEight) {
    ContourFieldEngine engine;
    engine.source = Source::distancePoints;
    engine.pointCount = 0;
    EXPECT_EQ(std::get<DistancePointsField>(engine.makeField().variant()).points.size(), 1u);
    engine.source = Source::perlin;
    // Octaves are held between 1 and 8 when the field is built: 20 becomes 8, while 0 and INT_MIN
    // become 1.
    for (const auto& [stored, built] : {std::pair{0, 1}, {20, 8}, {INT_MIN, 1}, {5, 5}}) {
        engine.perlinOctaves = stored;
        EXPECT_EQ(std::get<PerlinField>(engine.makeField().variant()).octaves, built);
    }
}

TEST(ContourFieldTest, TheLevelRangeIsCodedOnlyWhenPresentAndWholeRangesRoundTrip) {
    ContourFieldConfig config;
    config.levelIndexRange = ClosedRange<std::int64_t>{2, 4};
    const JsonValue json = config.toJson();
    EXPECT_THAT(json.dump(), testing::HasSubstr("\"levelIndexRangeLower\":2"));
    EXPECT_EQ(test::reloaded(config), config);
    config.levelIndexRange.reset();
    EXPECT_THAT(config.toJson().dump(), testing::Not(testing::HasSubstr("levelIndexRange")));

    // A lower end above the upper one, or one end without the other, is read as no range and not
    // as an error, unlike a missing required key.
    JsonValue reversed = test::jsonWith(config, {{"levelIndexRangeLower", 5}, {"levelIndexRangeUpper", 3}});
    EXPECT_FALSE(test::decoded<ContourFieldConfig>(reversed).levelIndexRange);
    JsonValue half = test::jsonWith(config, {{"levelIndexRangeUpper", 3}});
    EXPECT_FALSE(test::decoded<ContourFieldConfig>(half).levelIndexRange);
}

// The section's design/formula switch outlasts saving; a design document is written as before.
TEST(ContourFieldTest, TheModeIsWrittenOnlyInFormulaModeAndReopensAsSaved) {
    ContourFieldConfig config;
    EXPECT_THAT(config.toJson().dump(), testing::Not(testing::HasSubstr("parameterMode")));
    EXPECT_FALSE(test::reloaded(config).isFormulaMode());
    config.parameterMode = ParameterMode::formula;
    EXPECT_THAT(config.toJson().dump(), testing::HasSubstr("\"parameterMode\":\"formula\""));
    EXPECT_EQ(test::reloaded(config), config);
    EXPECT_TRUE(test::reloaded(config).isFormulaMode());
    // Leaving the mode out means design, but an unknown name is refused and does not fall back to
    // it.
    JsonValue unknown = test::jsonWith(config, {{"parameterMode", "sketch"}});
    EXPECT_ANY_THROW((void)test::decoded<ContourFieldConfig>(unknown));
}

TEST(ContourFieldTest, NumbersAreWrittenRoundedAndEveryKeyIsRequired) {
    ContourFieldConfig config;
    // The two keys keep different precision: 2.25 is written to one decimal as 2.3, and 3.125 to
    // two as 3.13. The dumped text is examined because it shows the digits as written.
    config.minPolylineLengthMM = 2.25;
    config.perlinFrequency = 3.125;
    const JsonValue json = config.toJson();
    EXPECT_THAT(json.dump(), testing::AllOf(testing::HasSubstr("\"minPolylineLengthMM\":2.3"),
                                            testing::HasSubstr("\"perlinFrequency\":3.13")));
    JsonValue missing = json;
    missing.remove("waveFrequency");
    EXPECT_THROW(test::decoded<ContourFieldConfig>(missing), platform::JsonError);
}

TEST(ContourFieldTest, RandomisingDrawsOnlyWhatTheSourceUsesAtTheStoredStep) {
    const struct {
        Source source;
        std::initializer_list<double> shares;
    } cases[] = {
        {Source::waves, {0.5, 0.5, 0.3}},
        {Source::metaballs, {0.5, 0.5, 0.5}},
        {Source::perlin, {0.5, 0.5, 0.3, 0.5, 0.7}},
    };
    for (const auto& [source, shares] : cases) {
        ContourFieldConfig config;
        config.source = source;
        const ContourFieldConfig before = config;
        // The scripts differ in length because the sources draw different numbers of settings:
        // three shares for waves and metaballs, five for perlin.
        auto random = test::ScriptedRandomSource::at(shares);
        config.randomize(random);
        EXPECT_NE(config.seed, before.seed);
        EXPECT_EQ(config.source, before.source);
        EXPECT_EQ(config.gridResolution, before.gridResolution);
        // Comparing two truth values checks both directions at once: the setting must change for
        // the source that uses it and stay put for the others.
        EXPECT_EQ(config.waveFrequency != before.waveFrequency, source == Source::waves);
        EXPECT_EQ(config.pointCount != before.pointCount, source == Source::metaballs);
        EXPECT_EQ(config.perlinFrequency != before.perlinFrequency, source == Source::perlin);
        // A randomised drawing reopens unchanged.
        EXPECT_EQ(test::reloaded(config), config);
    }
}

TEST(ContourFieldTest, AdoptingAVariantTakesTheSourceAndDistributionOnly) {
    ContourFieldConfig config;
    ContourFieldConfig other;
    other.source = Source::ridgedPerlin;
    other.levelDistribution = ContourLevelDistribution::quantile;
    // The seed is given a value of its own so that the last check can tell a copied seed from one
    // left at its default.
    other.seed = 99;
    config.adoptVariant(other);
    EXPECT_EQ(config.source, Source::ridgedPerlin);
    EXPECT_EQ(config.levelDistribution, ContourLevelDistribution::quantile);
    EXPECT_EQ(config.seed, ContourFieldConfig{}.seed);
}

}  // namespace
}  // namespace penloom
