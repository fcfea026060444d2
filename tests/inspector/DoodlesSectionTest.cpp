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

constexpr std::string_view kColumns = "Inspector.Pattern.doodleColumnsLabel";
constexpr std::string_view kRows = "Inspector.Pattern.doodleRowsLabel";
constexpr std::string_view kDensity = "Inspector.Pattern.doodleDensityLabel";
constexpr std::string_view kGap = "Inspector.Pattern.doodleGapLabel";
constexpr std::string_view kAngle = "Inspector.Pattern.doodleAngleLabel";
constexpr std::string_view kSizeVariation = "Inspector.Pattern.doodleSizeVariationLabel";
constexpr std::string_view kVariation = "Inspector.Pattern.truchetVariationLabel";

class DoodlesSectionTest : public test::DedicatedSectionFixture<DoodlesPatternSection> {
protected:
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
        EXPECT_EQ(doodles().splitClassCount, 3);
        EXPECT_EQ(doodles().splitResidue, 1);
        EXPECT_EQ(doodles().splitRandomSeed, 99U);
        undoManager.undo();
        EXPECT_EQ(doodles(), before);
        EXPECT_FALSE(undoManager.canUndo());
    }
};

TEST_F(DoodlesSectionTest, ShowsEveryRowWithOneDividerBeforeTheSizeVariation) {
    EXPECT_EQ(test::shownRowIds(section.rows()),
              (std::vector<std::string>{std::string(kColumns), std::string(kRows), std::string(kDensity),
                                        std::string(kGap), std::string(kAngle), "sizeDivider",
                                        std::string(kSizeVariation), std::string(kVariation)}));
}

TEST_F(DoodlesSectionTest, TheAngleShowsItsDegrees) {
    EXPECT_EQ(number(kAngle).field().text(), QString::number(doodles().angle) + "°");
}

TEST_F(DoodlesSectionTest, TypedValuesAreClampedAndRoundedInOneStepEach) {
    const struct {
        std::string_view row;
        QString typed;
        double stored;
    } cases[] = {
        {kColumns, "0", 1},      {kColumns, "75", 60},
        {kColumns, "12.6", 13},  {kRows, "12.5", 13},
        {kDensity, "0.05", 0.1}, {kDensity, "0.456", 0.46},
        {kGap, "2", 0.9},        {kAngle, "12.6", 13},
        {kAngle, "50", 45},      {kSizeVariation, "0.333", 0.33},
    };
    const auto value = [this](std::string_view row) {
        const DoodlesConfig& config = doodles();
        if (row == kColumns)
            return static_cast<double>(config.columns);
        if (row == kRows)
            return static_cast<double>(config.rows);
        if (row == kDensity)
            return config.density;
        if (row == kGap)
            return config.gap;
        if (row == kAngle)
            return config.angle;
        return config.sizeVariation;
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(std::string(entry.row) + " " + entry.typed.toStdString());
        const DoodlesConfig before = doodles();
        test::enter(number(entry.row), entry.typed);
        EXPECT_EQ(value(entry.row), entry.stored);
        expectOneStepBackTo(before);
    }
}

TEST_F(DoodlesSectionTest, SlidersWriteTheirRowsSteps) {
    const DoodlesConfig before = doodles();
    // 0.1 + 0.9 × 0.3217 = 0.38953, kept to hundredths.
    test::drag(number(kDensity).slider(), {1234, 3217});
    EXPECT_EQ(doodles().density, 0.39);
    // 45 × 0.2789 = 12.55 degrees, written as a whole degree.
    test::drag(number(kAngle).slider(), {2789});
    EXPECT_EQ(doodles().angle, 13);
    test::drag(number(kGap).slider(), {10'000});
    EXPECT_EQ(doodles().gap, 0.9);
    undoManager.undo();
    undoManager.undo();
    expectOneStepBackTo(before);
}

TEST_F(DoodlesSectionTest, TheVariationDragIsAStepOfItsOwn) {
    const DoodlesConfig before = doodles();
    test::drag(test::rowControl<ContinuousSlider>(section.rows(), kVariation), {10, 20});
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
