/*
 * Checks the Recamán sequence, the arcs drawn through its terms and the config that sets them up.
 * The sequence tests call RecamanEngine directly, while the drawing tests build a config with
 * recaman() and draw it, comparing bounds, end points or a digest of the path. The last tests
 * cover JSON, row visibility, presets and randomising, mostly by comparing whole configs, so that
 * a field changed by accident shows up too.
 */
#include "Penloom/engines/curves/RecamanEngine.h"
#include "Penloom/patterns/curves/RecamanConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using platform::JsonValue;
using Rule = RecamanStepRule;
constexpr platform::Rect kRecamanArea{0, 0, 200, 200};

// The defaults are the plain case: linear steps, linear layout and a spread of 1, so a test names
// just what it varies.
RecamanConfig recaman(std::int64_t terms, Rule rule = Rule::linear, RecamanLayout layout = RecamanLayout::linear,
                      double spread = 1) {
    RecamanConfig config;
    config.terms = terms;
    config.stepRule = rule;
    config.layout = layout;
    config.angularSpread = spread;
    return config;
}

TEST(RecamanTest, SequencesFollowTheirStepRules) {
    struct Case {
        Rule rule;
        std::vector<std::int64_t> terms;
    };
    // A term steps back if that gives an unused number that is not negative, and forward
    // otherwise. Under the linear rule 3 - 3 = 0 is taken, so 6 follows; then 6 - 4 = 2 is free.
    // With primes, 10 - 7 = 3 is free as well.
    const Case cases[] = {
        {Rule::linear, {0, 1, 3, 6, 2, 7, 13, 20, 12, 21, 11, 22, 10, 23, 9, 24, 8, 25, 43, 62}},
        {Rule::squared, {0, 1, 5, 14, 30}},
        {Rule::primes, {0, 2, 5, 10, 3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RecamanEngine::sequence(c.rule, c.terms.size()), c.terms);
    // Entry 0 is a placeholder 0, so that entry n is the step leading to term n.
    EXPECT_EQ(RecamanEngine::steps(Rule::primes, 12),
              (std::vector<std::int64_t>{0, 2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31}));
}

TEST(RecamanTest, LinearArcsAreSemicirclesAlternatingSides) {
    // 0, 1, 3, 6: arcs of radius ½, 1 and 1.5 about 0.5, 2 and 4.5; odd arcs turn
    // clockwise (towards +y from the start on the left), even ones the other way.
    const platform::Path path = test::draw(recaman(4), kRecamanArea);
    const auto vertices = test::subpathVertices(path);
    // One subpath means that the arcs join without lifting the pen.
    ASSERT_EQ(vertices.size(), 1u);
    const platform::Rect bounds = path.boundingBox();
    // Six wide, from −1 to 1.5 high: fitted into the 200-point square, so 200 / 6 per unit.
    const double unit = 200.0 / 6;
    EXPECT_NEAR(bounds.width, 200, 1e-6);
    // The odd arcs reach 1.5 to one side and the even one 1 to the other, 2.5 units in all.
    EXPECT_NEAR(bounds.height, 2.5 * unit, 1e-6);
    // The baseline is not in the middle of the frame. The bounds run from -1 to 1.5 and their
    // centre, 0.25, goes to y = 100, so the baseline sits a quarter unit from it, at about 91.67.
    EXPECT_THAT(vertices[0].front(), test::pointNear({0, 100 - 0.25 * unit}, 1e-6));
    EXPECT_THAT(vertices[0].back(), test::pointNear({200, 100 - 0.25 * unit}, 1e-6));
}

TEST(RecamanTest, PolarTermsLieOnACircleAndCoincidingOnesAddNothing) {
    // 0, 1, 3, 6, 2: with a whole turn for 0 … 6, the term 6 falls on 0.
    const platform::Path full = test::draw(recaman(5, Rule::linear, RecamanLayout::polar, 1), kRecamanArea);
    const platform::Path once = test::draw(recaman(4, Rule::linear, RecamanLayout::polar, 1), kRecamanArea);
    ASSERT_FALSE(full.isEmpty());
    EXPECT_GT(full.elementCount(), once.elementCount());
    // Every term on the unit circle: the arc ends are the points θ = 2π·a / 6.
    const auto vertices = test::subpathVertices(once);
    ASSERT_EQ(vertices.size(), 1u);
    const platform::Point start = vertices[0].front();
    const platform::Point end = vertices[0].back();
    EXPECT_THAT(start, test::pointNear(end, 1e-6));  // 0 and 6 meet
    // All terms equal: every point is the origin, nothing to draw beyond the start.
    EXPECT_LE(test::draw(recaman(2, Rule::linear, RecamanLayout::polar, 0), kRecamanArea).elementCount(), 3u);
}

TEST(RecamanTest, TermsAreCappedAndFewerThanTwoDrawNothing) {
    EXPECT_EQ(test::draw(recaman(INT64_MAX, Rule::primes)).isEmpty(), false);
    // The digest of a drawing with far too many terms must equal that of one with exactly
    // kMaxTerms.
    const auto capped = test::pathDigest(test::draw(recaman(INT64_MAX)));
    EXPECT_EQ(capped, test::pathDigest(test::draw(recaman(RecamanEngine::kMaxTerms))));
    for (const std::int64_t terms : {1, 0, -3})
        EXPECT_TRUE(test::draw(recaman(terms)).isEmpty());
    // A cancelled run gives back nothing at all, not the part drawn so far.
    EXPECT_TRUE(recaman(20).makeEngine()->generatePath(kRecamanArea, test::cancelledToken()).isEmpty());
    EXPECT_TRUE(test::draw(recaman(20, Rule::linear, RecamanLayout::polar, test::kNaN)).isEmpty());
}

TEST(RecamanTest, CodingHasNoModeAndRequiresEveryKey) {
    // 1.125 is exact in binary, so this is a true tie between two decimals. It goes away from
    // zero, to 1.13 here and to -1.13 for the negative value below.
    RecamanConfig config = recaman(42, Rule::squared, RecamanLayout::polar, 1.125);
    EXPECT_EQ(config.toJson(), JsonValue::parse(R"({"terms": 42, "stepRule": "squared", "layout": "polar",
        "angularSpread": 1.13})"));
    config.angularSpread = -1.125;
    EXPECT_EQ(config.toJson(),
              test::jsonWith(recaman(42, Rule::squared, RecamanLayout::polar), {{"angularSpread", -1.13}}));
    config.angularSpread = 1.25;
    EXPECT_EQ(test::reloaded(config), config);
    // A mode in the document is accepted but ignored: this config stays in design mode.
    const RecamanConfig formula = test::decoded<RecamanConfig>(test::jsonWith(config, {{"parameterMode", "formula"}}));
    EXPECT_EQ(formula.parameterMode, ParameterMode::design);
    // An unknown rule name is an error and does not fall back to a default rule.
    EXPECT_ANY_THROW(test::decoded<RecamanConfig>(test::jsonWith(config, {{"stepRule", "cubes"}})));
    for (const char* key : {"terms", "stepRule", "layout", "angularSpread"}) {
        JsonValue json = config.toJson();
        json.remove(key);
        EXPECT_ANY_THROW(test::decoded<RecamanConfig>(json)) << key;
    }
}

TEST(RecamanTest, SpreadRowShowsForThePolarLayoutAndResetsKeepTheChoices) {
    RecamanConfig config = recaman(30);
    const auto schema = config.schema();
    ASSERT_EQ(schema.designDescriptors.size(), 2u);
    // The spread has no row in the linear layout.
    EXPECT_FALSE(schema.designDescriptors[1].isVisible(config));
    config.layout = RecamanLayout::polar;
    EXPECT_TRUE(schema.designDescriptors[1].isVisible(config));
    EXPECT_EQ(schema.variantDescriptors.size(), 2u);

    RecamanConfig preset = recaman(99, Rule::linear, RecamanLayout::linear, 2);
    // Rule and layout come from the argument, while the terms (99) and the spread (2) stay with
    // the preset.
    preset.adoptVariant(recaman(5, Rule::primes, RecamanLayout::polar, 3));
    EXPECT_EQ(preset, recaman(99, Rule::primes, RecamanLayout::polar, 2));
}

TEST(RecamanTest, RandomisingKeepsTheRuleAndLayout) {
    RecamanConfig config = recaman(30, Rule::primes, RecamanLayout::polar);
    // The first draw sets the terms, where 1 gives 300, and the second the spread, where 0 gives
    // 0.5.
    auto random = test::ScriptedRandomSource::at({1, 0});
    config.randomize(random);
    EXPECT_EQ(config, recaman(300, Rule::primes, RecamanLayout::polar, 0.5));
}

}  // namespace
}  // namespace penloom
