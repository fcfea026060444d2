/*
 * Checks a grid whose elements take their size, and optionally their rotation, from a noise field.
 * Helpers measure each drawn element and repeat the noise lookup for its cell, so the tests can
 * compare the drawing with an independent calculation. Further tests cover switched size limits,
 * seeds wider than 32 bits, grids that must stay empty, and the saved form. Randomising is driven
 * by scripted shares, where the sequence of draws matters, and its result must draw the same after
 * being stored and reopened.
 */
#include "Penloom/patterns/config/ConfigEdits.h"
#include "Penloom/engines/fields/Noise.h"
#include "Penloom/engines/grids/FieldGridEngine.h"
#include "Penloom/patterns/grids/FieldGridConfig.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <climits>
#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using platform::Point;
using platform::Rect;
using test::draw;

constexpr Rect kFieldGridArea{0, 0, 60, 60};

/// Four by two cells of 15 points, centred in the 60 × 60 area: cells start at (0, 15).
FieldGridConfig smallGrid(ElementShape element) {
    // The width allows cells of 60 / 4 = 15 and the height 60 / 2 = 30; the smaller value counts.
    // The two rows take 30 points, leaving 15 above and below.
    FieldGridConfig config;
    config.columns = 4;
    config.rows = 2;
    config.element = element;
    config.seed = 5;
    return config;
}

/// The radius of a subpath's circumcircle around its centre: the largest distance of a vertex from the mean.
struct Glyph {
    Point center;
    double radius;
};

// Works from the bounding box: the centre is its middle and the radius half its width, which for a
// circle is the true radius. The list must not be empty, since the first vertex starts both
// corners.
Glyph glyphOf(const test::Points& vertices) {
    Point low = vertices.front();
    Point high = vertices.front();
    for (const Point& p : vertices) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {(low + high) * 0.5, (high.x - low.x) / 2};
}

/// The size fraction that the engine reads from the field at grid position (c, r), computed here from the noise.
double expectedShare(const FieldGridConfig& config, int c, int r, float offset = 0) {
    // Only the low 32 bits of the seed reach the noise, so the narrowing here is part of the
    // expected result.
    const NoiseField noise = makeNoise(config.noiseStyle, config.octaves, static_cast<std::int32_t>(config.seed));
    // The frequency is spread over the longer side of the grid: with four columns and two rows,
    // neighbouring samples lie a quarter of it apart in both directions. The step is a float, so
    // its rounding enters the sample position.
    const auto step = static_cast<float>(config.frequency / std::max(config.columns, config.rows));
    const float x = step * static_cast<float>(c) + offset;
    const float y = step * static_cast<float>(r) + offset;
    // Noise around zero is mapped so that -1 becomes 0 and 1 becomes 1; the clamp below catches
    // samples beyond that interval.
    const double n = static_cast<float>(noise({x, y})) * 0.5 + 0.5;
    return std::clamp(n, 0.0, 1.0);
}

TEST(FieldGridTest, EachCellTakesItsSizeFromTheNoiseInRowOrder) {
    for (const NoiseStyle style : platform::allCases<NoiseStyle>()) {
        SCOPED_TRACE(platform::caseName(style));
        FieldGridConfig config = smallGrid(ElementShape::circle);
        config.noiseStyle = style;
        // A lower limit of 0.2 keeps every radius at 1.5 or more, so no element is left out and
        // the index still identifies its cell.
        config.minSize = 0.2;
        config.maxSize = 1;
        const auto glyphs = test::subpathVertices(draw(config, kFieldGridArea));
        // Stops the test before the loop would index past a shorter list.
        ASSERT_EQ(glyphs.size(), 8u);
        for (int index = 0; index < 8; ++index) {
            const int c = index % 4;
            const int r = index / 4;
            const Glyph glyph = glyphOf(glyphs[index]);
            EXPECT_NEAR(glyph.center.x, 15 * c + 7.5, 1e-6);
            EXPECT_NEAR(glyph.center.y, 15 + 15 * r + 7.5, 1e-6);
            // The share moves the size between the two limits, as a fraction of half a cell. A
            // share of 0.5 gives 7.5 × (0.2 + 0.8 × 0.5) = 4.5.
            EXPECT_NEAR(glyph.radius, 7.5 * (0.2 + 0.8 * expectedShare(config, c, r)), 1e-6);
        }
    }
}

TEST(FieldGridTest, TheSizesAreOrderedForTheEngineButStoredAsTheyAre) {
    FieldGridConfig config = smallGrid(ElementShape::circle);
    config.minSize = 0.8;
    config.maxSize = 0.2;
    // The engine receives the limits in ascending order, while the configuration keeps them as
    // entered and saves them that way.
    const auto engine = test::engineOf<FieldGridEngine>(config);
    EXPECT_EQ(engine.minSize, 0.2);
    EXPECT_EQ(engine.maxSize, 0.8);
    EXPECT_EQ(config.toJson(), test::jsonWith(smallGrid(ElementShape::circle), {{"minSize", 0.8}, {"maxSize", 0.2}}));
}

TEST(FieldGridTest, EqualSizesFillEveryCellWhateverTheNoise) {
    FieldGridConfig config = smallGrid(ElementShape::circle);
    // With equal limits the noise is multiplied by zero, so each radius must be the full half cell
    // of 7.5.
    config.minSize = config.maxSize = 1;
    for (const auto& vertices : test::subpathVertices(draw(config, kFieldGridArea)))
        EXPECT_NEAR(glyphOf(vertices).radius, 7.5, 1e-9);
}

TEST(FieldGridTest, RotationFollowsASecondSampleExceptForCircles) {
    FieldGridConfig config = smallGrid(ElementShape::line);
    // Full size keeps all eight lines long enough to be drawn and to have a well-defined
    // direction.
    config.minSize = config.maxSize = 1;
    config.rotate = true;
    const auto lines = test::subpathVertices(draw(config, kFieldGridArea));
    ASSERT_EQ(lines.size(), 8u);
    for (int index = 0; index < 8; ++index) {
        // The angle comes from a second lookup shifted by 100 along both axes, so it differs from
        // the size sample. A share of 0.25 means a quarter turn.
        const double turn = expectedShare(config, index % 4, index / 4, 100) * 2 * std::numbers::pi;
        const Point direction = lines[index].back() - lines[index].front();
        // A line is symmetric under a half turn.
        const double drawn = std::atan2(direction.y, direction.x);
        // The remainder folds the difference into the range from -π/2 to π/2, so a line drawn from
        // its other end still counts as the same direction.
        EXPECT_NEAR(std::remainder(drawn - turn, std::numbers::pi), 0, 1e-6) << index;
    }
    config.element = ElementShape::circle;
    const platform::Path turned = draw(config, kFieldGridArea);
    config.rotate = false;
    // The paths must be identical, not merely close: the flag has no effect on circles.
    EXPECT_EQ(turned, draw(config, kFieldGridArea));
}

TEST(FieldGridTest, ZeroFrequencyGivesOneSizeAndSmallElementsAreLeftOut) {
    FieldGridConfig config = smallGrid(ElementShape::square);
    // A step of zero makes every cell sample the origin, so all share one size.
    config.frequency = 0;
    config.minSize = 0;
    const auto glyphs = test::subpathVertices(draw(config, kFieldGridArea));
    const double share = expectedShare(config, 0, 0);
    // With a lower limit of 0 that common size may fall under the drawing threshold, 7.5 × 0.01 =
    // 0.075. Then all elements vanish together, so either none or all eight are expected.
    if (share * 7.5 < 7.5 * 0.01) {
        EXPECT_TRUE(glyphs.empty());
    } else {
        ASSERT_EQ(glyphs.size(), 8u);
        for (const auto& vertices : glyphs)
            EXPECT_NEAR(glyphOf(vertices).radius, glyphOf(glyphs.front()).radius, 1e-9);
    }
    config.maxSize = 0.0099;  // Every radius falls below the hundredth of half a cell.
    // Even a share of 1 yields only 0.0099 × 7.5 = 0.07425, just under 0.075.
    EXPECT_TRUE(draw(config, kFieldGridArea).isEmpty());
}

TEST(FieldGridTest, TheSeedCountsByItsLowBitsAndZeroOctavesActAsOne) {
    FieldGridConfig config = smallGrid(ElementShape::hexagon);
    const platform::Path drawn = draw(config, kFieldGridArea);
    EXPECT_EQ(drawn, draw(config, kFieldGridArea));
    FieldGridConfig high = config;
    // Adding a multiple of 2^32 changes the upper half of the seed alone, so the drawing must stay
    // the same.
    high.seed += std::int64_t{7} << 32;
    EXPECT_EQ(draw(high, kFieldGridArea), drawn);
    high.seed = -1;  // A negative seed is a bit pattern like any other.
    // As a 64-bit number this is 4294967295, but its low 32 bits are all set, exactly like those
    // of -1.
    config.seed = 0xFFFF'FFFF;
    EXPECT_EQ(draw(high, kFieldGridArea), draw(config, kFieldGridArea));

    FieldGridConfig one = smallGrid(ElementShape::hexagon);
    one.octaves = 1;
    FieldGridConfig none = one;
    none.octaves = 0;
    EXPECT_EQ(draw(none, kFieldGridArea), draw(one, kFieldGridArea));
}

TEST(FieldGridTest, DegenerateOversizedOrCancelledGridsDrawNothing) {
    // Besides counts below one and products that overflow an int, a grid of 1000 × 1000 is refused
    // although each count is harmless alone: the total of cells is limited.
    const FieldGridConfig config;
    for (const platform::JsonValue& json :
         {test::jsonWith(config, {{"columns", 0}}), test::jsonWith(config, {{"rows", -3}}),
          test::jsonWith(config, {{"columns", INT_MAX}, {"rows", INT_MAX}}),
          test::jsonWith(config, {{"columns", 1000}, {"rows", 1000}})})
        EXPECT_TRUE(draw(test::decoded<FieldGridConfig>(json)).isEmpty()) << json.dump();
    EXPECT_TRUE(config.makeEngine()->generatePath(kFieldGridArea, test::cancelledToken()).isEmpty());
    // Extreme values draw something finite or nothing.
    for (const platform::JsonValue& json :
         {test::jsonWith(config, {{"frequency", 1e300}}), test::jsonWith(config, {{"maxSize", -1e300}}),
          test::jsonWith(config, {{"octaves", INT_MAX}})})
        EXPECT_TRUE(test::isFinite(draw(test::decoded<FieldGridConfig>(json)))) << json.dump();
}

TEST(FieldGridTest, IsSavedRoundedAwayFromZeroAndWithoutAMode) {
    FieldGridConfig config = smallGrid(ElementShape::star);
    config.parameterMode = ParameterMode::formula;
    // The frequency is stored with one decimal and the sizes with two. 2.25, 0.125 and 0.875 are
    // exact in binary, so these are true ties.
    config.frequency = 2.25;
    config.minSize = 0.125;
    config.maxSize = 0.875;
    config.rotate = true;
    EXPECT_EQ(config.toJson(), platform::JsonValue::parse(R"({
        "columns": 4, "rows": 2, "noiseStyle": "perlin", "frequency": 2.3, "octaves": 2, "minSize": 0.13,
        "maxSize": 0.88, "element": "star", "rotate": true, "seed": 5})"));
    FieldGridConfig negative = smallGrid(ElementShape::star);
    // Rounding away from zero sends -2.25 to -2.3; always rounding ties upwards would give -2.2.
    negative.frequency = -2.25;
    EXPECT_EQ(negative.toJson(), test::jsonWith(smallGrid(ElementShape::star), {{"frequency", -2.3}}));

    const FieldGridConfig opened =
        test::decoded<FieldGridConfig>(test::jsonWith(config, {{"parameterMode", "formula"}}));
    // A mode found in the document is ignored, and the configuration opens in design mode.
    EXPECT_EQ(opened.parameterMode, ParameterMode::design);
    FieldGridConfig exact = smallGrid(ElementShape::star);
    EXPECT_EQ(test::reloaded(exact), exact);
    // Each of these keys is required: decoding must throw instead of filling in a default.
    for (const char* key : {"columns", "noiseStyle", "rotate", "seed"}) {
        platform::JsonValue json = exact.toJson();
        json.remove(key);
        EXPECT_THROW(test::decoded<FieldGridConfig>(json), platform::JsonError) << key;
    }
    EXPECT_THROW(test::decoded<FieldGridConfig>(test::jsonWith(exact, {{"element", "Circle"}})), platform::JsonError);
}

TEST(FieldGridTest, RandomisingKeepsTheVariantAndNeverTurnsCircles) {
    for (const ElementShape element : {ElementShape::circle, ElementShape::triangle}) {
        FieldGridConfig config = smallGrid(element);
        config.noiseStyle = NoiseStyle::billow;
        // A circle draws no coin for the rotation, so its last share goes to the seed.
        auto random = element == ElementShape::circle ? test::ScriptedRandomSource::at({1, 0, 1, 0, 0, 1, 1})
                                                      : test::ScriptedRandomSource::at({1, 0, 1, 0, 0, 1, 0, 0});
        // Shares of 1 and 0 pick the upper and lower ends, so the columns become 60 and the rows
        // 12. For the triangle the seventh share decides the rotation, where 0 turns it on, and
        // the eighth gives seed 0.
        config.randomize(random);
        EXPECT_EQ(config.columns, 60);
        EXPECT_EQ(config.rows, 12);
        EXPECT_EQ(config.frequency, 5);
        EXPECT_EQ(config.octaves, 1);
        EXPECT_EQ(config.minSize, 0);
        EXPECT_EQ(config.maxSize, 1);
        EXPECT_EQ(config.rotate, element != ElementShape::circle);
        EXPECT_EQ(config.seed, element == ElementShape::circle ? 999'999 : 0);
        // Noise style and element are the variant, so randomising consumes no share for them and
        // leaves them alone.
        EXPECT_EQ(config.noiseStyle, NoiseStyle::billow);
        EXPECT_EQ(config.element, element);
    }

    FieldGridConfig adopter;
    FieldGridConfig source = smallGrid(ElementShape::pentagon);
    source.noiseStyle = NoiseStyle::ridged;
    adopter.adoptVariant(source);
    // Adoption copies those same two fields; the seed and grid size of the source stay behind.
    EXPECT_EQ(adopter.toJson(), test::jsonWith(FieldGridConfig{}, {{"noiseStyle", "ridged"}, {"element", "pentagon"}}));
}

TEST(FieldGridTest, RandomisedValuesDrawWhatTheirDocumentDraws) {
    FieldGridConfig config = smallGrid(ElementShape::square);
    // Shares between the ends produce values that need not fall on a stored step, which shares of
    // 0 and 1 would not test.
    auto random = test::ScriptedRandomSource::at({0.137, 0.274, 0.411, 0.548, 0.685, 0.822, 0.959, 0.096});
    // Through the one randomising edit, which keeps what the document keeps.
    config = dynamic_cast<const FieldGridConfig&>(*randomized(config, random));
    const FieldGridConfig reopened = test::reloaded(config);
    EXPECT_EQ(reopened, config);
    // Had randomising kept more digits than the document stores, the reopened configuration would
    // sample the noise elsewhere and the paths would differ.
    EXPECT_EQ(draw(reopened), draw(config));
}

}  // namespace
}  // namespace penloom
