/*
 * Checks the wavy lines engine and its config. Each line is noise sampled along its length,
 * clamped, scaled by the amplitude and smoothed, after which the whole stack is moved so that its
 * highest and lowest points lie evenly about the middle of the area. The tests rebuild that chain
 * and compare vertices, then try spacing, sizes too small to draw, huge counts and non-finite
 * input. The last ones cover saving, randomising and adopting, where a reopened copy must draw the
 * same lines.
 */
#include "Penloom/patterns/config/ConfigEdits.h"
#include "Penloom/engines/fields/Noise.h"
#include "Penloom/engines/lines/WavyLinesEngine.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/lines/WavyLinesConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <climits>
#include <cmath>

namespace penloom {
namespace {

using platform::Point;
using platform::Rect;
using test::draw;
using test::Points;

// The origin is off zero and the sides differ, so a missing offset or swapped axis shows. y runs
// from 20 to 120, which puts the middle at the 70 used below.
constexpr Rect kWavyLinesArea{10, 20, 200, 100};

WavyLinesEngine someLines(std::int64_t lines, std::int64_t samples) {
    WavyLinesEngine engine;
    engine.lineCount = lines;
    engine.sampleCount = samples;
    // The noise test repeats these values as plain numbers, so a change here has to be made there
    // as well.
    engine.amplitudeMM = 5;
    engine.frequency = 2.5;
    engine.flow = 3;
    engine.octaves = 2;
    engine.seed = 77;
    return engine;
}

TEST(WavyLinesTest, TheKernelHasTwoPercentOfTheSamplesEachSide) {
    struct Case {
        int samples;
        std::size_t weights;
    };
    // The half-width K is 2 % of the samples, rounded, and the kernel has 2K + 1 weights. 24
    // samples give 0.48 and K = 0, a single weight that leaves the line unsmoothed; 25 give 0.5
    // and K = 1, hence three weights.
    for (const Case c : {Case{2, 1}, Case{24, 1}, Case{25, 3}, Case{200, 9}, Case{2000, 81}}) {
        const auto kernel = WavyLinesEngine::smoothingKernel(c.samples);
        ASSERT_EQ(kernel.size(), c.weights) << c.samples;
        double sum = 0;
        for (const double weight : kernel)
            sum += weight;
        EXPECT_NEAR(sum, 1, 1e-12);
    }
    // 200 samples: K = 4, σ = 2, weights exp(−m² / 8).
    const auto kernel = WavyLinesEngine::smoothingKernel(200);
    // Dividing by the centre weight cancels the normalisation and leaves the bare exponential.
    for (int m = -4; m <= 4; ++m)
        EXPECT_NEAR(kernel[m + 4] / kernel[4], std::exp(-m * m / 8.0), 1e-12) << m;
}

TEST(WavyLinesTest, EachLineFollowsTheSmoothedNoiseAndTheStackIsCentred) {
    for (const NoiseStyle style : platform::allCases<NoiseStyle>()) {
        SCOPED_TRACE(platform::caseName(style));
        WavyLinesEngine engine = someLines(3, 25);
        engine.noiseStyle = style;
        const NoiseField noise = makeNoise(style, 2, 77);
        // 5 mm in points, at 72 points and 25.4 mm to the inch, is about 14.17.
        const double amp = 5 * 72 / 25.4;
        // One amplitude of margin is kept above and below, and three lines leave two gaps: (100 −
        // 28.35) / 2 ≈ 35.83.
        const double spacing = (100 - 2 * amp) / 2;
        const std::vector<double> weights = WavyLinesEngine::smoothingKernel(25);
        std::vector<Points> lines;
        for (int j = 0; j < 3; ++j) {
            std::vector<double> d;
            for (int i = 0; i < 25; ++i) {
                // Along a line the noise coordinate runs from 0 to the frequency. Across the stack
                // it is line index over line count, scaled by frequency over flow, so a larger
                // flow makes neighbouring lines more alike.
                const float v = static_cast<float>(
                    noise({static_cast<float>(2.5 * (i / 24.0)), static_cast<float>(j / 3.0 * (2.5 / 3))}));
                d.push_back(amp * std::clamp(double{v}, -1.0, 1.0));
            }
            Points line;
            for (int i = 0; i < 25; ++i) {
                // Past either end the nearest sample is repeated, so the weights still sum to 1
                // there.
                const double s =
                    d[std::max(i - 1, 0)] * weights[0] + d[i] * weights[1] + d[std::min(i + 1, 24)] * weights[2];
                line.push_back({10 + i / 24.0 * 200, 20 + amp + spacing * j + s});
            }
            lines.push_back(line);
        }
        // The extremes are taken over all lines together, so one common shift centres the stack
        // and leaves the spacing unchanged.
        double low = test::kInfinity, high = -test::kInfinity;
        for (const Points& line : lines)
            for (const Point& p : line) {
                low = std::min(low, p.y);
                high = std::max(high, p.y);
            }
        for (Points& line : lines)
            for (Point& p : line)
                p.y += 70 - (low + high) / 2;
        EXPECT_THAT(test::subpathVertices(draw(engine, kWavyLinesArea)), test::polylinesNear(lines, 1e-9));
    }
}

TEST(WavyLinesTest, SpacingFollowsTheAmplitude) {
    struct Case {
        const char* name;
        std::int64_t lines;
        double amplitudeMM;
        double firstY, lastY;
    };
    const double tall = millimetersFromPoints(60);  // Beyond 0.45 of the height the margin stops growing.
    // In the last row the margin is held at 45 of the 100 points, which leaves 10 for the three
    // gaps about the middle, so the lines run from 65 to 75.
    const Case cases[] = {
        {"no amplitude spans the height", 5, 0, 20, 120},
        {"one line sits in the middle", 1, 0, 70, 70},
        {"a tall amplitude crowds the middle", 4, tall, 65, 75},
    };
    for (const Case& c : cases) {
        WavyLinesEngine engine = someLines(c.lines, 40);
        engine.amplitudeMM = c.amplitudeMM;
        engine.frequency = 0;  // One noise value along each line.
        engine.flow = 1e300;   // And the same for every line: the whole stack moves by one offset, then is centred.
        const auto lines = test::subpathVertices(draw(engine, kWavyLinesArea));
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.lines)) << c.name;
        EXPECT_NEAR(lines.front().front().y, c.firstY, 1e-9) << c.name;
        EXPECT_NEAR(lines.back().back().y, c.lastY, 1e-9) << c.name;
        EXPECT_EQ(lines.front().size(), 40u);
    }
}

TEST(WavyLinesTest, TwoSamplesAreOneSegmentAndAFlowOfNothingCountsAsTheLeast) {
    const auto segments = test::subpathVertices(draw(someLines(6, 2), kWavyLinesArea));
    ASSERT_EQ(segments.size(), 6u);
    EXPECT_EQ(segments[0].size(), 2u);

    WavyLinesEngine least = someLines(8, 50);
    // Flow is a divisor in the noise coordinate, so zero, negative and NaN values are replaced;
    // each must draw just as 0.0001 does.
    least.flow = 0.0001;
    for (const double flow : {0.0, -3.0, test::kNaN}) {
        WavyLinesEngine engine = least;
        engine.flow = flow;
        EXPECT_EQ(draw(engine, kWavyLinesArea), draw(least, kWavyLinesArea)) << flow;
    }
}

TEST(WavyLinesTest, DegenerateCancelledOrHugeCountsStayBounded) {
    // Nothing is drawn for a line count below one or for fewer than two samples, as one sample
    // makes no segment.
    for (const auto& [lines, samples] : {std::pair{0, 100}, std::pair{-3, 100}, std::pair{10, 1}, std::pair{10, -1}})
        EXPECT_TRUE(draw(someLines(lines, samples), kWavyLinesArea).isEmpty()) << lines << " × " << samples;
    EXPECT_TRUE(someLines(10, 10).generatePath(kWavyLinesArea, test::cancelledToken()).isEmpty());
    for (const double extreme : {1e300, -1e300, test::kInfinity, test::kNaN}) {
        WavyLinesEngine engine = someLines(4, 30);
        engine.frequency = engine.amplitudeMM = extreme;
        EXPECT_TRUE(test::isFinite(draw(engine, kWavyLinesArea))) << extreme;
    }

    // One count is huge while the other stays small, so each cap is tested alone and the path
    // remains manageable.
    EXPECT_EQ(draw(someLines(INT64_MAX, 2), kWavyLinesArea),
              draw(someLines(WavyLinesEngine::kMaxLineCount, 2), kWavyLinesArea));
    EXPECT_EQ(draw(someLines(1, INT64_MAX), kWavyLinesArea),
              draw(someLines(1, WavyLinesEngine::kMaxSampleCount), kWavyLinesArea));
    WavyLinesEngine octaves = someLines(4, 30);
    octaves.octaves = INT64_MAX;
    WavyLinesEngine most = octaves;
    most.octaves = 30;
    EXPECT_EQ(draw(octaves, kWavyLinesArea), draw(most, kWavyLinesArea));

    WavyLinesEngine engine = someLines(5, 30);
    WavyLinesEngine high = engine;
    // 2^40 lies above the low 32 bits, so it has no effect on the noise.
    high.seed += std::int64_t{1} << 40;
    EXPECT_EQ(draw(high, kWavyLinesArea), draw(engine, kWavyLinesArea));
}

TEST(WavyLinesTest, IsSavedToTenthsWithoutAMode) {
    WavyLinesConfig config;
    config.parameterMode = ParameterMode::formula;
    // Halves round away from zero on both sides: 12.25 becomes 12.3 and −0.25 becomes −0.3. The
    // large line count is saved as it stands.
    config.amplitudeMM = 12.25;
    config.frequency = -0.25;
    config.lineCount = 1'234'567;
    EXPECT_EQ(config.toJson(), platform::JsonValue::parse(R"({
        "noiseStyle": "perlin", "lineCount": 1234567, "sampleCount": 200, "amplitudeMM": 12.3, "frequency": -0.3,
        "flow": 4, "octaves": 3, "seed": 0})"));
    WavyLinesConfig exact;
    exact.noiseStyle = NoiseStyle::worley;
    exact.seed = -5;
    EXPECT_EQ(test::reloaded(exact), exact);
    // A mode in the document is ignored on reading, just as none is written.
    EXPECT_EQ(test::decoded<WavyLinesConfig>(test::jsonWith(exact, {{"parameterMode", "formula"}})), exact);
    for (const char* key : {"noiseStyle", "sampleCount", "flow", "seed"}) {
        platform::JsonValue json = exact.toJson();
        json.remove(key);
        EXPECT_THROW(test::decoded<WavyLinesConfig>(json), platform::JsonError) << key;
    }
}

TEST(WavyLinesTest, RandomisingAndAdoptingKeepTheNoiseStyle) {
    WavyLinesConfig config;
    config.noiseStyle = NoiseStyle::billow;
    // Seven draws serve the seven numeric members, alternating between the ends of their ranges;
    // the noise style takes none.
    auto random = test::ScriptedRandomSource::at({0, 1, 0, 1, 0, 1, 0});
    config.randomize(random);
    EXPECT_EQ(config.toJson(), platform::JsonValue::parse(R"({
        "noiseStyle": "billow", "lineCount": 60, "sampleCount": 320, "amplitudeMM": 8, "frequency": 4, "flow": 2,
        "octaves": 5, "seed": 0})"));
    WavyLinesConfig adopter;
    // Only the noise style is copied, so the adopter otherwise still equals a default config.
    adopter.adoptVariant(config);
    EXPECT_EQ(adopter.toJson(), test::jsonWith(WavyLinesConfig{}, {{"noiseStyle", "billow"}}));
}

TEST(WavyLinesTest, RandomisedValuesDrawWhatTheirDocumentDraws) {
    WavyLinesConfig config = WavyLinesConfig{};
    auto random = test::ScriptedRandomSource::at({0.137, 0.274, 0.411, 0.548, 0.685, 0.822, 0.959});
    // Through the one randomising edit, which keeps what the document keeps.
    config = dynamic_cast<const WavyLinesConfig&>(*randomized(config, random));
    // Equality here requires the randomised values to be rounded already, as saving would
    // otherwise change them.
    const WavyLinesConfig reopened = test::reloaded(config);
    EXPECT_EQ(reopened, config);
    EXPECT_EQ(draw(reopened), draw(config));
}

}  // namespace
}  // namespace penloom
