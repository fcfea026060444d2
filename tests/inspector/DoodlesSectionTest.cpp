/*
 * Tests the doodles section on a layer that carries split-class fields, which have no row in the
 * section. Each edit, typed or dragged, must change its own field, keep those hidden ones and form
 * a single undo step. expectOneStepBackTo bundles these checks: a test copies the configuration,
 * makes one edit, checks the new value and hands the copy over to be compared after the undo.
 */
#include "Penloom/inspector/DoodlesPatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/patterns/doodles/DoodlesConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

#include <cmath>

namespace penloom {
namespace {

constexpr std::string_view kDoodlesColumns = "Inspector.Pattern.doodleColumnsLabel";
constexpr std::string_view kDoodlesRows = "Inspector.Pattern.doodleRowsLabel";
constexpr std::string_view kDoodlesDensity = "Inspector.Pattern.doodleDensityLabel";
constexpr std::string_view kDoodlesGap = "Inspector.Pattern.doodleGapLabel";
constexpr std::string_view kDoodlesAngle = "Inspector.Pattern.doodleAngleLabel";
constexpr std::string_view kDoodlesSizeVariation = "Inspector.Pattern.doodleSizeVariationLabel";
constexpr std::string_view kDoodlesVariation = "Inspector.Pattern.truchetVariationLabel";

class DoodlesSectionTest : public test::DedicatedSectionFixture<DoodlesPatternSection> {
protected:
    // The base class has already built the section when this body runs, so the section has to work
    // from the configuration installed here, not the preset it was opened on. Writing without an
    // undo manager keeps the stack empty for the step checks.
    DoodlesSectionTest() : DedicatedSectionFixture(PatternKind::doodles) {
        // A split copy, whose class fields every edit must carry along.
        auto config = std::make_shared<DoodlesConfig>(doodles());
        config->splitClassCount = 3;
        config->splitResidue = 1;
        config->splitRandomSeed = 99;
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }

    [[nodiscard]] const DoodlesConfig& doodles() const {
        return dynamic_cast<const DoodlesConfig&>(*layer->body().pattern()->config);
    }
    [[nodiscard]] ParameterControl& number(std::string_view id) const {
        return test::rowControl<ParameterControl>(section.rows(), id);
    }
    /// The configuration changed in one undo step, which undo takes back.
    void expectOneStepBackTo(const DoodlesConfig& before) {
        EXPECT_FALSE(editor.isEditing());
        // These are read before the undo on purpose: afterwards they would match the old
        // configuration even if the edit had dropped them.
        EXPECT_EQ(doodles().splitClassCount, 3);
        EXPECT_EQ(doodles().splitResidue, 1);
        EXPECT_EQ(doodles().splitRandomSeed, 99U);
        undoManager.undo();
        EXPECT_EQ(doodles(), before);
        // The stack must hold exactly one step on entry, so a test with several edits has to undo
        // the others first.
        EXPECT_FALSE(undoManager.canUndo());
    }
};

TEST_F(DoodlesSectionTest, ShowsEveryRowWithOneDividerBeforeTheSizeVariation) {
    EXPECT_EQ(
        test::shownRowIds(section.rows()),
        (std::vector<std::string>{std::string(kDoodlesColumns), std::string(kDoodlesRows), std::string(kDoodlesDensity),
                                  std::string(kDoodlesGap), std::string(kDoodlesAngle), "sizeDivider",
                                  std::string(kDoodlesSizeVariation), std::string(kDoodlesVariation)}));
}

TEST_F(DoodlesSectionTest, TheAngleShowsItsDegrees) {
    // QString::number writes a whole double without decimals, so an angle of 12.0 is expected as
    // 12 followed by the degree sign.
    EXPECT_EQ(number(kDoodlesAngle).field().text(), QString::number(doodles().angle) + "°");
}

TEST_F(DoodlesSectionTest, TypedValuesAreClampedAndRoundedInOneStepEach) {
    // Covers bounds and rounding: columns run from 1 to 60, so 0 and 75 land on the ends, and a
    // typed 12.5 for the rows becomes 13. Density and size variation keep hundredths, as in 0.456
    // to 0.46, while the angle keeps whole degrees.
    const struct {
        std::string_view row;
        QString typed;
        double stored;
    } cases[] = {
        {kDoodlesColumns, "0", 1},      {kDoodlesColumns, "75", 60},
        {kDoodlesColumns, "12.6", 13},  {kDoodlesRows, "12.5", 13},
        {kDoodlesDensity, "0.05", 0.1}, {kDoodlesDensity, "0.456", 0.46},
        {kDoodlesGap, "2", 0.9},        {kDoodlesAngle, "12.6", 13},
        {kDoodlesAngle, "50", 45},      {kDoodlesSizeVariation, "0.333", 0.33},
    };
    // The casts give every return the type double, without which the lambda's return type could
    // not be deduced. Any id not tested for falls through to the size variation, so a case for a
    // further row needs a branch of its own.
    const auto value = [this](std::string_view row) {
        const DoodlesConfig& config = doodles();
        if (row == kDoodlesColumns)
            return static_cast<double>(config.columns);
        if (row == kDoodlesRows)
            return static_cast<double>(config.rows);
        if (row == kDoodlesDensity)
            return config.density;
        if (row == kDoodlesGap)
            return config.gap;
        if (row == kDoodlesAngle)
            return config.angle;
        return config.sizeVariation;
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.row) + " " + entry.typed.toStdString());
        // A copy, because the edit changes what doodles() returns.
        const DoodlesConfig before = doodles();
        test::enter(number(entry.row), entry.typed);
        // Compares exactly, so the section must store the very double that the literal denotes,
        // not one a rounding error away.
        EXPECT_EQ(value(entry.row), entry.stored);
        expectOneStepBackTo(before);
    }
}

TEST_F(DoodlesSectionTest, SlidersWriteTheirRowsSteps) {
    const DoodlesConfig before = doodles();
    // 0.1 + 0.9 × 0.3217 = 0.38953, kept to hundredths.
    test::drag(number(kDoodlesDensity).slider(), {1234, 3217});
    EXPECT_EQ(doodles().density, 0.39);
    // 45 × 0.2789 = 12.55 degrees, written as a whole degree.
    test::drag(number(kDoodlesAngle).slider(), {2789});
    EXPECT_EQ(doodles().angle, 13);
    // 10,000 is the slider's far end, which gives the same maximum of 0.9 that typing 2 is cut
    // down to.
    test::drag(number(kDoodlesGap).slider(), {10'000});
    EXPECT_EQ(doodles().gap, 0.9);
    // Three drags made three steps. Two are undone here and the helper undoes the last, so its
    // split-field checks see the state after the density drag alone.
    undoManager.undo();
    undoManager.undo();
    expectOneStepBackTo(before);
}

TEST_F(DoodlesSectionTest, TheVariationDragIsAStepOfItsOwn) {
    const DoodlesConfig before = doodles();
    // Two positions within one drag; the intermediate seed must not become a step.
    test::drag(test::rowControl<ContinuousSlider>(section.rows(), kDoodlesVariation), {10, 20});
    EXPECT_NE(doodles().seed, before.seed);
    expectOneStepBackTo(before);
}

TEST_F(DoodlesSectionTest, TheBodyEditorShowsTheSection) {
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    EXPECT_NE(dynamic_cast<DoodlesPatternSection*>(view.kindEditor()), nullptr);
}

}  // namespace
}  // namespace penloom
