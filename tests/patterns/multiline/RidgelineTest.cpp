/*
 * Checks the ridgeline drawing from its height sources through layout and occlusion to the
 * finished path, and the saving, randomising and adopting of its settings. Most tests build a
 * small waves configuration, change a few fields and either ask the engine for its normalised
 * height grid or draw the path and split it into polylines. Rows are drawn front first, so the
 * first polyline is the last row of the grid. Imported tables replace the generated rows and bring
 * their own row count.
 */
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/multiline/RidgelineEngine.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/multiline/RidgelineConfig.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using platform::JsonValue;
using platform::Path;
using platform::Point;
using platform::Rect;

// A round area at the origin keeps the expected numbers simple: its centre lies at (300, 400).
constexpr Rect kRidgelineArea{0, 0, 600, 800};

// With occlusion off each row comes out as one unbroken polyline of `samples` points, which lets
// the tests count rows and index points. Waves also ignore the seed, so the result needs no
// scripted randomness.
RidgelineConfig ridgelineWaves(std::int64_t rows, std::int64_t samples) {
    RidgelineConfig config;
    config.source.kind = RidgelineSourceKind::waves;
    config.rowCount = rows;
    config.sampleCount = samples;
    config.occlusion = false;
    return config;
}

// A move opens a new polyline, and every element, the move included, adds its end point. The path
// must therefore begin with a move, or there is no last line to add to.
std::vector<std::vector<Point>> polylines(const Path& path) {
    std::vector<std::vector<Point>> lines;
    for (const platform::PathElement element : path) {
        if (element.verb == platform::PathVerb::move)
            lines.emplace_back();
        lines.back().push_back(element.end());
    }
    return lines;
}

RidgelineEngine ridgelineEngine(const RidgelineConfig& config) {
    return test::engineOf<RidgelineEngine>(config);
}

TEST(RidgelineTest, LaysRowsOutCentredAndCompressesATallStack) {
    struct Case {
        const char* name;
        double spacingMM;
        double amplitudeMM;
        double widthFraction;
        double usedWidth;
    };
    // The first case needs about 170 points of height and is drawn at full scale. The second needs
    // about 1701, more than 98 % of 800, and shrinks by 784 / 1701, about 0.46. The width fraction
    // is held between 0.05 and 1, so 0 gives 30 points and 2 gives 600.
    const Case cases[] = {
        {"fits", 10, 20, 0.5, 300},
        {"too tall", 100, 200, 0, 30},  // 5 % of the width at least
        {"whole width", 10, 20, 2, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RidgelineConfig config = ridgelineWaves(3, 5);
        config.rowSpacingMM = c.spacingMM;
        config.amplitudeMM = c.amplitudeMM;
        config.widthFraction = c.widthFraction;
        const auto lines = polylines(test::draw(config, kRidgelineArea));
        ASSERT_EQ(lines.size(), 3U);
        const double a = c.amplitudeMM * 72 / 25.4;
        const double d = c.spacingMM * 72 / 25.4;
        // Three rows have two gaps between them. One amplitude is reserved above the stack and one
        // below, which keeps the baselines centred on the page.
        const double needed = 2 * a + 2 * d;
        const double scale = 0.98 * 800 < needed ? 0.98 * 800 / needed : 1;
        const HeightGrid grid = ridgelineEngine(config).waveRows(platform::CancellationToken::never());
        // Drawn front first: line k is row 2 − k.
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t r = 2 - k;
            ASSERT_EQ(lines[k].size(), 5U);
            for (std::size_t s = 0; s < 5; ++s) {
                // Row 1 sits on the centre line at 400, with rows 0 and 2 one scaled spacing above
                // and below it.
                const double baseY = 400 - d * scale + d * scale * static_cast<double>(r);
                // y grows downwards, so a height is subtracted to lift the line. Spacing and
                // amplitude share one scale, which keeps the proportions of the relief.
                EXPECT_NEAR(lines[k][s].y, baseY - a * scale * grid[r][s], 1e-9);
                // Samples run from edge to edge of the used width, so the divisor is 4 for 5
                // samples. At 300 points wide they fall at 150, 225, 300, 375 and 450.
                EXPECT_NEAR(lines[k][s].x, (600 - c.usedWidth) / 2 + c.usedWidth * static_cast<double>(s) / 4, 1e-9);
            }
        }
    }
}

// The canvas and the export cut a drawing to the drawable area, and a ridgeline lays itself out: its peaks must stay
// inside on an upright and on a turned page.
TEST(RidgelineTest, EveryPresetStaysInsideTheDrawableArea) {
    const Rect upright = test::kA4Drawable;
    // Width and height change places while the origin stays, which gives the same page lying on
    // its side.
    const Rect turned{upright.x, upright.y, upright.height, upright.width};
    int index = 0;
    for (const PatternConfigPtr& preset : PatternConfigCodingRegistry::presets(PatternKind::ridgeline)) {
        SCOPED_TRACE("preset " + std::to_string(index++));
        for (const Rect& drawable : {upright, turned}) {
            const Rect box = test::draw(*preset, drawable).boundingBox();
            EXPECT_TRUE(drawable.contains(box))
                << "drawn from " << millimetersFromPoints(box.minY() - drawable.minY()) << " to "
                << millimetersFromPoints(box.maxY() - drawable.minY()) << " mm down an area "
                << millimetersFromPoints(drawable.height) << " mm high";
        }
    }
}

TEST(RidgelineTest, SourcesFollowTheirFormulas) {
    RidgelineConfig config = ridgelineWaves(2, 5);
    config.rowCorrelation = 0.5;
    config.waveFrequency = 1;
    config.waveHarmonics = 2;
    const HeightGrid wave = ridgelineEngine(config).waveRows(platform::CancellationToken::never());
    // Before normalising: sin(φ + ωx) + ½ sin(2ωx + 2φ + 0.17).
    std::vector<double> raw;
    for (int r = 0; r < 2; ++r)
        for (int s = 0; s < 5; ++s) {
            // Row 0 has phase 0 and row 1 has π/8, so the two rows differ and a mix-up between
            // them would show.
            const double phi = 0.5 * 0.25 * std::numbers::pi * r;
            const double x = s / 4.0;
            const double omega = 2 * std::numbers::pi;
            raw.push_back(std::sin(phi + omega * x) + 0.5 * std::sin(2 * omega * x + 2 * phi + 0.17));
        }
    // The lowest and highest values are taken over all ten samples, not row by row, so heights
    // stay comparable between rows. The grid is flattened row by row, which is why i / 5 is the
    // row and i % 5 the sample below.
    const auto [low, high] = std::ranges::minmax(raw);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(wave[i / 5][i % 5], (raw[i] - low) / (high - low), 1e-12);
    // Another seed must leave the waves exactly as they were.
    config.seed = 99;
    EXPECT_EQ(ridgelineEngine(config).waveRows(platform::CancellationToken::never()), wave);

    // Pulses with a correlation of 1 are the base pulses in every row, drawn from the raw seed.
    config.source.kind = RidgelineSourceKind::pulses;
    config.rowCorrelation = 1;
    config.pulseCount = 1;
    config.pulseWidth = 0.1;
    config.seed = 12;
    // The test repeats the engine's own draw: the first number from a generator seeded with 12 is
    // the pulse's position, kept between 0.15 and 0.85 of the width. Drawing anything before it
    // would shift the pulse and break this check.
    SeededGenerator generator(std::uint64_t{12});
    const double position = generator.nextDoubleInClosed(0.15, 0.85);
    const HeightGrid pulses = ridgelineEngine(config).pulseRows(platform::CancellationToken::never());
    std::vector<double> expected;
    // A single pulse is a bell curve around its position. A constant height factor would cancel
    // out in the normalisation, so none is needed here.
    for (int s = 0; s < 5; ++s)
        expected.push_back(std::exp(-std::pow((s / 4.0 - position) / 0.1, 2)));
    // Both rows are equal, so the extremes of one row are those of the whole grid.
    const auto [lowest, highest] = std::ranges::minmax(expected);
    for (int s = 0; s < 5; ++s) {
        EXPECT_NEAR(pulses[0][s], (expected[s] - lowest) / (highest - lowest), 1e-12);
        EXPECT_EQ(pulses[1][s], pulses[0][s]);
    }

    // Noise rows with a correlation of 1 are all the same row.
    config.source = RidgelineSource::noise(NoiseStyle::perlin);
    const HeightGrid noise =
        ridgelineEngine(config).noiseRows(NoiseStyle::perlin, platform::CancellationToken::never());
    EXPECT_EQ(noise[0], noise[1]);
}

// The waves source is left out because it does not depend on the seed. For the others, an equal
// seed must repeat the path exactly and a neighbouring seed must change it.
TEST(RidgelineTest, TheSameSeedGivesTheSameDrawing) {
    for (const RidgelineSourceKind kind :
         {RidgelineSourceKind::noise, RidgelineSourceKind::pulses, RidgelineSourceKind::randomWalk}) {
        SCOPED_TRACE(platform::caseName(kind));
        RidgelineConfig config = ridgelineWaves(20, 50);
        config.source.kind = kind;
        config.occlusion = true;
        config.seed = 5;
        const Path first = test::draw(config);
        EXPECT_FALSE(first.isEmpty());
        EXPECT_TRUE(first == test::draw(config));
        config.seed = 6;
        EXPECT_FALSE(first == test::draw(config));
        config.seed = -6;  // taken by its bit pattern
        EXPECT_FALSE(test::draw(config).isEmpty());
    }
}

TEST(RidgelineTest, OcclusionHidesRowsBehind) {
    RidgelineConfig config = ridgelineWaves(30, 40);
    config.rowCorrelation = 1;  // every row the same: the rows behind show only where they rise above the one in front
    // Rows half a millimetre apart under peaks of 30 mm overlap heavily, so most of the stack has
    // something to hide.
    config.rowSpacingMM = 0.5;
    config.amplitudeMM = 30;
    EXPECT_EQ(polylines(test::draw(config)).size(), 30U);
    config.occlusion = true;
    const auto visible = polylines(test::draw(config));
    // Occlusion can cut one row into several pieces, so the number of polylines may exceed 30. The
    // bound is the total number of samples, 1200.
    EXPECT_LT(visible.size(), 30U * 40);
    EXPECT_EQ(visible.front().size(), 40U);  // the front row is whole
}

TEST(RidgelineTest, DegenerateAndCappedInputs) {
    RidgelineConfig config = ridgelineWaves(10, 1);
    EXPECT_TRUE(test::draw(config).isEmpty());
    config.source = RidgelineSource::custom(RidgelineDataAsset::imported("t.csv", "1,2\n3,4"));
    EXPECT_TRUE(test::draw(config).isEmpty());  // a sample count below 2 draws nothing, imported rows or not
    // Ten rows are asked for but the table has two, and the table decides.
    config.sampleCount = 2;
    EXPECT_EQ(polylines(test::draw(config)).size(), 2U);
    // A row count of 0 still empties the drawing, although an imported table otherwise sets the
    // number of rows.
    config.rowCount = 0;
    EXPECT_TRUE(test::draw(config).isEmpty());

    config.rowCount = INT64_MAX;
    config.sampleCount = INT64_MAX;
    config.pulseCount = INT64_MAX;
    config.waveHarmonics = INT64_MAX;
    // The limits apply to the engine's copy of the values. Without them counts this large would
    // exhaust memory or time as soon as rows were built.
    const RidgelineEngine engine = ridgelineEngine(config);
    EXPECT_EQ(engine.rowCount, RidgelineConfig::kMaxRowCount);
    EXPECT_EQ(engine.sampleCount, RidgelineConfig::kMaxSampleCount);
    EXPECT_EQ(engine.pulseCount, RidgelineConfig::kMaxPulseCount);
    EXPECT_EQ(engine.waveHarmonics, RidgelineConfig::kMaxWaveHarmonics);
    EXPECT_EQ(config.rowCount, INT64_MAX);  // the document keeps its value

    config = ridgelineWaves(5, 10);
    // 1e308 mm is about 2.8e308 points, beyond the largest double of about 1.8e308, so a plain
    // conversion gives infinity. The path must still have finite coordinates.
    config.amplitudeMM = 1e308;
    config.rowSpacingMM = 1e308;
    EXPECT_TRUE(test::isFinite(test::draw(config)));
}

// The reader leaves a table of equal values unscaled; drawn as heights, 5 would lift each row five amplitudes and
// 1e308 would overflow to a blank layer.
TEST(RidgelineTest, ATableOfEqualValuesDrawsFlatRowsInsideTheArea) {
    const char* tables[] = {"5,5,5\n5,5,5", "1e308,1e308,1e308\n1e308,1e308,1e308", "-2,-2,-2\n-2,-2,-2"};
    RidgelineConfig config = ridgelineWaves(2, 3);
    config.rowSpacingMM = 10;
    config.amplitudeMM = 20;
    config.source = RidgelineSource::custom(RidgelineDataAsset::imported("zeros.csv", "0,0,0\n0,1,0"));
    // The rows of a table with relief, at their lowest: the back row, and the front row's ends.
    const auto reference = polylines(test::draw(config, kRidgelineArea));
    ASSERT_EQ(reference.size(), 2U);
    // Polyline 0 is the front row, whose first sample is 0, and polyline 1 is the back row, which
    // is 0 throughout. Both therefore start on their own baselines.
    const double frontBase = reference[0].front().y;
    const double backBase = reference[1].front().y;
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        config.source = RidgelineSource::custom(RidgelineDataAsset::imported("flat.csv", table));
        const Path path = test::draw(config, kRidgelineArea);
        // Finiteness is checked first, because a bounding box means little once a coordinate is
        // infinite or not a number.
        ASSERT_TRUE(test::isFinite(path));
        EXPECT_TRUE(kRidgelineArea.contains(path.boundingBox()));
        const auto lines = polylines(path);
        ASSERT_EQ(lines.size(), 2U);
        for (std::size_t k = 0; k < 2; ++k) {
            ASSERT_EQ(lines[k].size(), 3U);
            for (const Point& point : lines[k])
                EXPECT_DOUBLE_EQ(point.y, k == 0 ? frontBase : backBase);
        }
    }
}

// Heights a subnormal step apart are a relief like any other: the rows are drawn, finite, inside the area.
TEST(RidgelineTest, ATableOfTheLeastDifferencesDrawsItsRows) {
    // 5e-324 is the smallest positive double. The last table holds the smallest normal double and
    // its next neighbour, again 5e-324 apart. The reciprocal of such a span overflows to infinity,
    // so scaling by 1 / (high − low) would lose the relief.
    const char* tables[] = {
        "0,5e-324\n5e-324,0",
        "-5e-324,5e-324\n5e-324,-5e-324",
        "2.2250738585072014e-308,2.225073858507202e-308\n2.225073858507202e-308,2.2250738585072014e-308",
    };
    RidgelineConfig config = ridgelineWaves(2, 2);
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        config.source = RidgelineSource::custom(RidgelineDataAsset::imported("least.csv", table));
        const Path path = test::draw(config, kRidgelineArea);
        ASSERT_TRUE(test::isFinite(path));
        EXPECT_TRUE(kRidgelineArea.contains(path.boundingBox()));
        const auto lines = polylines(path);
        ASSERT_EQ(lines.size(), 2U);
        // Each row rises from one end to the other or falls: its relief is drawn, not lost.
        for (const auto& line : lines) {
            ASSERT_EQ(line.size(), 2U);
            EXPECT_NE(line[0].y, line[1].y);
        }
    }
}

TEST(RidgelineTest, AnAssetWithoutRowsDrawsOnlyTheExampleDataSet) {
    RidgelineConfig config = ridgelineWaves(10, 10);
    // An asset built from an id and a file name carries no rows, as after decoding, since a
    // document stores just those two.
    config.source = RidgelineSource::custom(RidgelineDataAsset(platform::Uuid::random(), "mine.csv"));
    EXPECT_TRUE(test::draw(config).isEmpty());
    // The file name alone selects the built-in data. At least 20 lines appear although 10 rows are
    // asked for, so its own row count is used.
    config.source.asset.originalFilename = RidgelineDataAsset::kPulsarFilename;
    const auto lines = polylines(test::draw(config));
    EXPECT_GE(lines.size(), 20U);
}

TEST(RidgelineTest, IsSavedRoundedWithEveryKeyRequired) {
    RidgelineConfig config = ridgelineWaves(40, 100);
    // The three fields keep one, two and three decimals: 2.25 becomes 2.3, 0.125 becomes 0.13 and
    // 0.0125 becomes 0.013.
    config.rowSpacingMM = 2.25;
    config.widthFraction = 0.125;
    config.pulseWidth = 0.0125;
    const JsonValue json = config.toJson();
    // Writing rounds the output and leaves the settings in memory untouched.
    EXPECT_EQ(config.rowSpacingMM, 2.25);
    const RidgelineConfig reopened = test::decoded<RidgelineConfig>(json);
    EXPECT_EQ(reopened.rowSpacingMM, 2.3);
    EXPECT_EQ(reopened.widthFraction, 0.13);
    EXPECT_EQ(reopened.pulseWidth, 0.013);
    // The fixed count makes a newly saved key fail here until it is counted. The loop then removes
    // one key at a time from a fresh copy, so each failure is due to that key alone.
    EXPECT_EQ(platform::JsonReader(json).members().size(), 18U);
    for (const auto& [key, value] : platform::JsonReader(json).members()) {
        JsonValue without = json;
        without.remove(key);
        EXPECT_THROW(test::decoded<RidgelineConfig>(without), platform::JsonError) << key;
    }
    config.parameterMode = ParameterMode::formula;
    EXPECT_EQ(test::reloaded(config).parameterMode, ParameterMode::formula);
}

TEST(RidgelineTest, CodesItsSourceByType) {
    const platform::Uuid id = platform::Uuid::random();
    // An empty source marks JSON that must be refused. Otherwise `written` is the form expected on
    // saving, which may be shorter than what was read: a style beside waves is dropped.
    struct Case {
        const char* json;
        std::optional<RidgelineSource> source;
        const char* written;
    };
    const std::string assetJSON = R"({"assetID": ")" + id.toString() + R"(", "originalFilename": "hills.csv"})";
    // Both strings must outlive the table below, which keeps only pointers into them.
    const std::string custom = R"({"type": "custom", "asset": )" + assetJSON + "}";
    const Case cases[] = {
        {R"({"type": "waves", "style": "perlin"})", RidgelineSource{.kind = RidgelineSourceKind::waves},
         R"({"type": "waves"})"},
        {R"({"type": "noise", "style": "ridged"})", RidgelineSource::noise(NoiseStyle::ridged),
         R"({"type": "noise", "style": "ridged"})"},
        {custom.c_str(), RidgelineSource::custom(RidgelineDataAsset(id, "hills.csv")), custom.c_str()},
        {R"({"type": "noise"})", std::nullopt, ""},
        {R"({"type": "custom"})", std::nullopt, ""},
        {R"({"type": "terrain"})", std::nullopt, ""},
        {R"({"type": "custom", "asset": {"assetID": "nope", "originalFilename": "x"}})", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const JsonValue json = test::jsonWith(ridgelineWaves(3, 3), {{"source", JsonValue::parse(c.json)}});
        if (!c.source) {
            EXPECT_THROW(test::decoded<RidgelineConfig>(json), platform::JsonError);
            continue;
        }
        const RidgelineConfig decoded = test::decoded<RidgelineConfig>(json);
        EXPECT_EQ(decoded.source, *c.source);
        EXPECT_EQ(decoded.toJson(), test::jsonWith(decoded, {{"source", JsonValue::parse(c.written)}}));
    }
    // A decoded custom source equals the same source with its data attached.
    const RidgelineDataAsset attached = RidgelineDataAsset::imported("hills.csv", "1,2\n3,4", id);
    // Equality looks at the id and file name but not at the rows. Code that needs to know whether
    // the data itself is there must use hasSameContent, which tells the two apart.
    EXPECT_EQ(RidgelineSource::custom(attached), RidgelineSource::custom(RidgelineDataAsset(id, "hills.csv")));
    EXPECT_FALSE(attached.hasSameContent(RidgelineDataAsset(id, "hills.csv")));
}

TEST(RidgelineTest, RandomisingKeepsTheSourceAndDrawsEveryParameterInItsRange) {
    RidgelineConfig config = ridgelineWaves(10, 10);
    config.source = RidgelineSource::custom(RidgelineDataAsset::imported("t.csv", "1,2\n3,4"));
    config.widthFraction = 0.37;
    config.parameterMode = ParameterMode::formula;
    {
        // Fourteen numbers are drawn, one per randomised parameter. The five zeros give the low
        // ends for the seed, rows, samples, spacing and amplitude; the nine ones give the high
        // ends for the rest. Changing the order of the draws in randomize would move these values
        // to other fields.
        auto random = test::ScriptedRandomSource::at({0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        config.randomize(random);
    }
    EXPECT_EQ(config.seed, 0);
    EXPECT_EQ(config.rowCount, 60);
    EXPECT_EQ(config.sampleCount, 180);
    EXPECT_EQ(config.rowSpacingMM, 1.5);
    EXPECT_EQ(config.amplitudeMM, 15);
    EXPECT_EQ(config.rowCorrelation, 0.95);
    EXPECT_EQ(config.octaves, 6);
    EXPECT_EQ(config.persistence, 0.75);
    EXPECT_EQ(config.horizontalScale, 6);
    EXPECT_EQ(config.pulseCount, 6);
    EXPECT_EQ(config.pulseWidth, 0.15);
    EXPECT_EQ(config.waveFrequency, 8);
    EXPECT_EQ(config.waveHarmonics, 4);
    EXPECT_EQ(config.walkStepSize, 0.25);
    EXPECT_EQ(config.source.kind, RidgelineSourceKind::custom);
    // Comparing sources would not notice lost rows, so the data is checked directly.
    EXPECT_FALSE(config.source.asset.rows().empty());
    EXPECT_EQ(config.widthFraction, 0.37);
    EXPECT_FALSE(config.occlusion);
    EXPECT_EQ(config.parameterMode, ParameterMode::formula);

    // Drawn inside the ranges, the numbers lie on the steps that a document keeps.
    {
        // The script follows the order of the draws: 0.5 goes to the whole-number parameters and
        // 0.123 to the fractional ones, where an unrounded result would have more decimals than a
        // document keeps.
        auto random = test::ScriptedRandomSource::at({0.5, 0.5, 0.5, 0.123, 0.123, 0.123, 0.5, 0.123, 0.123, 0.5,
                                                      0.123, 0.123, 0.5, 0.123});
        config.randomize(random);
    }
    EXPECT_EQ(test::reloaded(config), config);
    EXPECT_EQ(config.rowSpacingMM, 1.9);  // 1.5 + 3 × 0.123, to one decimal
}

TEST(RidgelineTest, AdoptingAVariantTakesTheOthersSourceWithItsData) {
    RidgelineConfig other = ridgelineWaves(10, 10);
    other.source = RidgelineSource::custom(RidgelineDataAsset::imported("t.csv", "1,2,3\n3,4,5\n0,0,1"));
    RidgelineConfig config = ridgelineWaves(50, 80);
    config.adoptVariant(other);
    EXPECT_EQ(config.source, other.source);
    EXPECT_EQ(config.rowCount, 50);
    // Source equality ignores the rows, so only a drawing shows that the data came along: three
    // lines for the three rows of the table, while the row count stays 50.
    EXPECT_EQ(polylines(test::draw(config)).size(), 3U);
}

}  // namespace
}  // namespace penloom
