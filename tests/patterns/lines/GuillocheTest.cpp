/*
 * Checks how the guilloche config keeps its design knobs and its formula values in step, and what
 * reaches the engine and the saved document. In design mode the formula values are derived from
 * the knobs; a document in formula mode is read the other way, with the knobs worked out from the
 * formula values. The other tests cover rounding on save, what randomising changes for a type,
 * which parameter rows are shown, and a line limit that applies to the engine but not to the
 * document.
 */
#include "Penloom/engines/lines/GuillocheEngine.h"
#include "Penloom/patterns/lines/GuillocheConfig.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "tests/support/PatternHelpers.h"
#include "tests/support/ScriptedRandomSource.h"

#include <climits>

namespace penloom {
namespace {

using platform::JsonValue;

// Decodes a default document with the given members replaced. Going through the document matters,
// since reading it is what derives the knobs.
GuillocheConfig openedGuilloche(std::initializer_list<std::pair<std::string_view, JsonValue>> members) {
    return test::decoded<GuillocheConfig>(test::jsonWith(GuillocheConfig{}, members));
}

TEST(GuillocheTest, OneSpineModulatesBothEdgesOfTheEngineAndTheDocument) {
    GuillocheConfig config;
    config.waves = 7;
    config.spineWaves = 3;
    config.spineDepth = 0.05;
    const auto engine = test::engineOf<GuillocheEngine>(config);
    EXPECT_EQ(engine.oscFreq, 7);
    EXPECT_EQ(engine.outerModFreq, 3);
    EXPECT_EQ(engine.innerModFreq, 3);
    EXPECT_EQ(engine.outerModAmp, 0.05);
    EXPECT_EQ(engine.innerModAmp, 0.05);
    EXPECT_EQ(engine.outerRadius, 100);
    EXPECT_EQ(engine.totalSteps, 3600);
    const JsonValue json = config.toJson();
    // jsonWith starts from the config's own JSON, so equality means that these five members
    // already held the derived values.
    EXPECT_EQ(json, test::jsonWith(config, {{"oscFreq", 7},
                                            {"outerModFreq", 3},
                                            {"innerModFreq", 3},
                                            {"outerModAmp", 0.05},
                                            {"innerModAmp", 0.05}}));
    EXPECT_THAT(json.dump(), testing::HasSubstr(R"("parameterMode":"design")"));
}

TEST(GuillocheTest, TheKnobsAreRoundedMeansOfTheFormulaValues) {
    struct Case {
        double oscFreq, outerModFreq, innerModFreq, outerModAmp, innerModAmp;
        int waves, spineWaves;
        double spineDepth;
    };
    // waves is oscFreq rounded and held at 1 or more; the spine knobs are means of the outer and
    // inner values. In the first row (4 + 7) / 2 = 5.5 gives 6 and (0.1 + 0.2) / 2 gives 0.15. In
    // the third, 2.5 becomes 3, not the even 2.
    const Case cases[] = {
        {7, 4, 7, 0.1, 0.2, 7, 6, 0.15},     // the mean 5.5 rounds away from zero
        {0.3, 0.2, 0.2, 0, 0, 1, 0, 0},      // waves never fall below 1
        {2.5, 0, 0, 0, 0, 3, 0, 0},          //
        {1e300, -1e300, -1e300, 0, 0, INT_MAX, INT_MIN, 0},  // saturates, never wraps
    };
    for (const Case& c : cases) {
        const GuillocheConfig config = openedGuilloche({{"parameterMode", "formula"},
                                                        {"oscFreq", c.oscFreq},
                                                        {"outerModFreq", c.outerModFreq},
                                                        {"innerModFreq", c.innerModFreq},
                                                        {"outerModAmp", c.outerModAmp},
                                                        {"innerModAmp", c.innerModAmp}});
        SCOPED_TRACE(c.oscFreq);
        EXPECT_EQ(config.waves, c.waves);
        EXPECT_EQ(config.spineWaves, c.spineWaves);
        EXPECT_NEAR(config.spineDepth, c.spineDepth, 1e-12);
    }
}

TEST(GuillocheTest, ADesignDocumentReopensWithItsRoundedValues) {
    GuillocheConfig config;
    config.phaseShift = 33.333;
    config.depth = 0.12345;
    config.crossAngle = 72.25;
    // Angles are saved to one decimal and depth to three.
    const GuillocheConfig reopened = test::reloaded(config);
    EXPECT_EQ(reopened.phaseShift, 33.3);
    // In design mode the formula's phase advance follows phaseShift, so it carries the same
    // rounded value.
    EXPECT_EQ(reopened.formulaPhaseAdvance, 33.3);
    EXPECT_EQ(reopened.depth, 0.123);
    EXPECT_EQ(reopened.crossAngle, 72.3);
    // Values already rounded must pass through a second save unchanged.
    EXPECT_EQ(test::reloaded(reopened), reopened);
}

TEST(GuillocheTest, RandomisingFollowsTheType) {
    GuillocheConfig radial;
    // lineCount 24 of 4...30, waves, depth, band, the coin (true), spine waves and depth.
    auto random = test::ScriptedRandomSource::at({20.0 / 27, 0.5, 0.5, 0.5, 0, 0, 0});
    radial.randomize(random);
    EXPECT_EQ(radial.lineCount, 24);
    // The lines are spread over a full turn: 360 / 24 = 15.
    EXPECT_EQ(radial.phaseShift, 15);
    EXPECT_GE(radial.spineWaves, 2);

    GuillocheConfig linear;
    linear.type = GuillocheType::linear;
    linear.crossAngle = 45;
    linear.phaseOffset2 = 10;
    linear.spineWaves = 4;
    linear.spineDepth = 0.1;
    // Four draws are enough here, as this type tosses no coin and draws no spine.
    auto again = test::ScriptedRandomSource::at({0.5, 0.5, 0.5, 0.5});
    linear.randomize(again);
    EXPECT_EQ(linear.crossAngle, 45);
    EXPECT_EQ(linear.phaseOffset2, 10);
    // The spine set above is cleared, while the crossing angle and second offset are kept.
    EXPECT_EQ(linear.spineWaves, 0);
    EXPECT_EQ(linear.spineDepth, 0);
}

TEST(GuillocheTest, FormulaRowsHideOnlyTheEdgeModulationOutsideTheRadialType) {
    for (const GuillocheType type : {GuillocheType::radial, GuillocheType::linear, GuillocheType::lattice}) {
        GuillocheConfig config;
        config.type = type;
        config.parameterMode = ParameterMode::formula;
        std::vector<std::string> visible;
        // Dividers are skipped, and only the number of visible rows is compared, not their ids.
        for (const ParameterDescriptor& row : config.schema().formulaDescriptors)
            if (row.isVisible(config) && !std::holds_alternative<ParameterDescriptor::Divider>(row.control))
                visible.push_back(row.id);
        const std::size_t shared = 5;  // lines, oscillation frequency and amplitude, phase advance, inner radius
        // Radial shows 9 rows, lattice 7 and linear 5.
        const std::size_t expected = type == GuillocheType::radial ? shared + 4
                                     : type == GuillocheType::lattice ? shared + 2
                                                                      : shared;
        EXPECT_EQ(visible.size(), expected) << static_cast<int>(type);
    }
}

TEST(GuillocheTest, TheEngineGetsABoundedLineCountWhileTheDocumentKeepsItsOwn) {
    // The cap is applied on the way to the engine, so opening and saving a document does not
    // shrink its line count.
    const GuillocheConfig config = openedGuilloche({{"parameterMode", "formula"}, {"lineCount", 1'000'000'000}});
    EXPECT_EQ(test::engineOf<GuillocheEngine>(config).lineCount, GuillocheConfig::kMaxLineCount);
    EXPECT_THAT(config.toJson().dump(), testing::HasSubstr(R"("lineCount":1000000000)"));
}

TEST(GuillocheTest, TheSameValuesDrawTheSameFigure) {
    GuillocheConfig config;
    config.type = GuillocheType::lattice;
    // The second config has been through saving and rounding, which must not alter the path.
    EXPECT_EQ(test::draw(config), test::draw(test::reloaded(config)));
}

}  // namespace
}  // namespace penloom
