/*
 * Drives the L-system section of the inspector as a user would and reads the outcome from the
 * layer's stored config, not only from the widgets. Each test that needs a given starting point
 * writes it with show(), which goes past the fixture's undo manager. Type choices, typed numbers
 * and slider moves then run through the section itself, so undoManager holds only what they
 * recorded. That is why a single undo() followed by canUndo() being false proves that an action
 * was exactly one step.
 */
#include "Penloom/inspector/LSystemPatternSection.h"

#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "tests/inspector/DedicatedSectionFixture.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/support/document/SampleDocument.h"

#include <QComboBox>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace penloom {
namespace {

using enum LSystemType;
constexpr std::string_view kIterations = "Inspector.Pattern.iterationsLabel";
constexpr std::string_view kLSystemAngle = "Inspector.Pattern.phyllotaxisAngleLabel";
constexpr std::string_view kSkew = "Inspector.Pattern.lSystemSkewLabel";
constexpr std::string_view kLSystemVariation = "Inspector.Pattern.truchetVariationLabel";

// The names used here without a declaration, such as layer, section, editor and undoManager, come
// from the base fixture, which is set up for an L-system pattern.
class LSystemSectionTest : public test::DedicatedSectionFixture<LSystemPatternSection> {
protected:
    LSystemSectionTest() : DedicatedSectionFixture(PatternKind::lSystem) {}

    // Looks the config up anew at each call. An edit may put another config object in the layer,
    // so a test that compares across an edit copies the result instead of keeping the reference.
    [[nodiscard]] const LSystemConfig& lSystem() const {
        return dynamic_cast<const LSystemConfig&>(*layer->body().pattern()->config);
    }
    // Starts from a copy of the current config, so fields not set here keep their values. The
    // angle is 90 whatever the type, which lets a test see a type's own starting angle replace it.
    void show(LSystemType type, std::int64_t iterations, double skew, std::int64_t seed) {
        auto config = std::make_shared<LSystemConfig>(lSystem());
        config->type = type;
        config->iterations = iterations;
        config->angle = 90;
        config->skew = skew;
        config->seed = seed;
        // The null undo manager keeps this set-up out of the fixture's undo history.
        DocumentEditor(document, nullptr).setPatternConfig(layer, config);
    }
    void choose(LSystemType type) const {
        QComboBox& menu = section.typeMenu();
        // Emits the signal without moving the menu's current index. The menu shows the new type
        // only if the section selects it, which the tests check afterwards.
        menu.activated(menu.findData(static_cast<int>(type), Qt::UserRole));
    }
    [[nodiscard]] platform::ClosedRange<double> range(std::string_view row) const {
        return test::rowControl<ContinuousSlider>(section.rows(), row).range();
    }
};

TEST_F(LSystemSectionTest, TheMenuHasTitledGroupsThatCannotBeChosen) {
    const QComboBox& menu = section.typeMenu();
    // Four titles and ten types: the titles at 0, 5, 7 and 11 leave groups of four, one, three and
    // two entries.
    ASSERT_EQ(menu.count(), 14);
    const auto* entries = dynamic_cast<const QStandardItemModel*>(menu.model());
    ASSERT_NE(entries, nullptr);
    for (const int title : {0, 5, 7, 11}) {
        EXPECT_FALSE(entries->item(title)->isEnabled()) << title;
        // A title holds no type, so findData() with a type cannot land on one.
        EXPECT_FALSE(menu.itemData(title, Qt::UserRole).isValid()) << title;
    }
    EXPECT_EQ(menu.itemData(3, Qt::UserRole).toInt(), static_cast<int>(levyCCurve));
    EXPECT_EQ(menu.itemData(4, Qt::UserRole).toInt(), static_cast<int>(gosperCurve));
    EXPECT_EQ(menu.currentIndex(), menu.findData(static_cast<int>(lSystem().type), Qt::UserRole));
}

TEST_F(LSystemSectionTest, ChoosingATypeStartsItsValuesAndShowsItsRowsInOneStep) {
    show(dragonCurve, 12, 0, 0);
    // A copy, to be compared with the whole config after the undo.
    const LSystemConfig before = lSystem();
    EXPECT_EQ(test::shownRowIds(section.rows()),
              (std::vector<std::string>{std::string(kIterations), std::string(kLSystemAngle)}));
    EXPECT_EQ(range(kIterations), (platform::ClosedRange<double>{1, 15}));
    choose(tree);
    EXPECT_EQ(lSystem().type, tree);
    // The 12 iterations and the angle of 90 give way to the tree's starting values, 4 and 25.
    // Twelve would lie outside the tree's range of 1 to 5.
    EXPECT_EQ(lSystem().iterations, 4);
    EXPECT_EQ(lSystem().angle, 25);
    EXPECT_EQ(lSystem().skew, 0);
    EXPECT_EQ(lSystem().seed, 0);
    EXPECT_EQ(test::shownRowIds(section.rows()),
              (std::vector<std::string>{std::string(kIterations), std::string(kLSystemAngle), std::string(kSkew),
                                        std::string(kLSystemVariation)}));
    EXPECT_EQ(range(kIterations), (platform::ClosedRange<double>{1, 5}));
    EXPECT_EQ(range(kSkew), (platform::ClosedRange<double>{-3, 3}));
    EXPECT_EQ(section.typeMenu().currentText().toStdString(), displayName(tree));
    EXPECT_FALSE(editor.isEditing());
    // One undo brings back the type together with the values that the choice replaced.
    undoManager.undo();
    EXPECT_EQ(lSystem(), before);
    // The type brought back by undo is shown, and records nothing.
    EXPECT_EQ(section.typeMenu().currentIndex(), section.typeMenu().findData(static_cast<int>(dragonCurve)));
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(LSystemSectionTest, HiddenRowsKeepTheirValues) {
    show(fern, 5, 12.5, 77);
    EXPECT_EQ(range(kSkew), (platform::ClosedRange<double>{-30, 30}));
    // The snowflake shows neither the skew nor the variation row, yet 12.5 and 77 stay in the
    // config, while iterations and angle start anew at 4 and 60.
    choose(kochSnowflake);
    EXPECT_EQ(lSystem().iterations, 4);
    EXPECT_EQ(lSystem().angle, 60);
    EXPECT_EQ(lSystem().skew, 12.5);
    EXPECT_EQ(lSystem().seed, 77);
    EXPECT_EQ(test::shownRowIds(section.rows()),
              (std::vector<std::string>{std::string(kIterations), std::string(kLSystemAngle)}));
    // An edit in a visible row writes the config again and must carry the hidden values along.
    test::enter(section.rows(), kLSystemAngle, "61");
    EXPECT_EQ(lSystem().skew, 12.5);
    EXPECT_EQ(lSystem().seed, 77);
}

TEST_F(LSystemSectionTest, TypedIterationsAreClampedToTheTypesRange) {
    show(kochSnowflake, 4, 0, 0);
    const struct {
        QString typed;
        std::int64_t stored;
    } cases[] = {{"20", 7}, {"0", 1}, {"2.5", 3}};
    for (const auto& [typed, stored] : cases) {
        test::enter(section.rows(), kIterations, typed);
        EXPECT_EQ(lSystem().iterations, stored) << typed.toStdString();
    }
    show(levyCCurve, 4, 0, 0);
    // The same typed 20 now ends at 16: the limit follows the type shown, not the one the row was
    // first built for.
    test::enter(section.rows(), kIterations, "20");
    EXPECT_EQ(lSystem().iterations, 16);
}

TEST_F(LSystemSectionTest, TheAngleShowsOneDecimalAndADegreeSign) {
    test::enter(section.rows(), kLSystemAngle, "200");
    EXPECT_EQ(lSystem().angle, 180);
    EXPECT_EQ(test::rowControl<ParameterControl>(section.rows(), kLSystemAngle).field().text(), "180.0°");
    test::enter(section.rows(), kLSystemAngle, "33.34");
    // 33.34 is rounded in the stored value too, not just in the text. The comparison tolerates the
    // last bits of a rounded decimal.
    EXPECT_DOUBLE_EQ(lSystem().angle, 33.3);
}

TEST_F(LSystemSectionTest, TheVariationSliderWritesWholeSeedsInOneStep) {
    show(pentadendrite, 3, 0, 0);
    const LSystemConfig before = lSystem();
    ContinuousSlider& slider = test::rowControl<ContinuousSlider>(section.rows(), kLSystemVariation);
    const struct {
        double position;
        std::int64_t seed;
    } cases[] = {{12.5, 13}, {12.4, 12}, {0, 0}, {999999, 999999}};
    // The four writes between press and release must end up as one undo step, so the slider has to
    // be down before the first onMove().
    slider.setSliderDown(true);
    for (const auto& [position, seed] : cases) {
        // Calls the handler directly with fractional positions: 12.5 becomes seed 13 and 12.4
        // becomes 12.
        slider.onMove(position);
        EXPECT_EQ(lSystem().seed, seed) << position;
    }
    slider.setSliderDown(false);
    EXPECT_FALSE(editor.isEditing());
    undoManager.undo();
    EXPECT_EQ(lSystem(), before);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(LSystemSectionTest, TheBodyEditorShowsTheSectionAndNothingForOtherLayers) {
    PatternEditProtocol protocol{editor};
    PatternBodyEditor view{layer, protocol, random};
    EXPECT_EQ(view.editorChoice(), KindEditorTable::Choice::dedicatedSection);
    EXPECT_NE(dynamic_cast<LSystemPatternSection*>(view.kindEditor()), nullptr);
    // A section can be built over a layer of another sort; it then reports that it shows no
    // content.
    LSystemPatternSection other{document->model().layers[1], editor, random};
    EXPECT_FALSE(other.isShowingContent());
}

}  // namespace
}  // namespace penloom
