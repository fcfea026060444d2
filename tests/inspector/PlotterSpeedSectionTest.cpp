/*
 * Checks how plotter speeds are edited for a selection of layers, first in the section and its
 * model alone, then inside the style tab. Layers either hold their own speeds or none, and server
 * defaults stand in for the missing ones. Edits go from a control through the document editor to
 * every selected layer, and the undo manager shows how many steps they made. The tab tests also
 * use process-wide settings and a test server, and clear the settings afterwards so that no test
 * sees another's server.
 */
#include "Penloom/inspector/PlotterSpeedSection.h"

#include "Penloom/foundation/AppSettings.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/StyleTab.h"
#include "platform/system/InMemorySecretStore.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"
#include "tests/support/plotserver/PlotServer.h"

#include <QCheckBox>

#include <gtest/gtest.h>

namespace penloom {
namespace {

// Differs from kOwn in every field, so an expected value shows whether it came from the defaults
// or from a layer.
constexpr InkrelaySpeedDefaults kDefaults{.speedPendown = 30, .speedPenup = 70, .acceleration = 40};
constexpr LayerPlotterSpeed kOwn{.speedPendown = 80, .speedPenup = 100, .acceleration = 50};

// Works on a copy taken by value, so a shared sample layer can be passed in and only the result
// carries the speeds.
LayerAttributes withSpeed(LayerAttributes layer, std::optional<LayerPlotterSpeed> speed) {
    layer.plotterSpeed = speed;
    return layer;
}

class PlotterSpeedSectionTest : public testing::Test {
protected:
    // Layers 0 and 2 have their own speeds and layer 1 has none; the indices passed to select()
    // rely on this order.
    std::shared_ptr<PenloomDocument> document = PenloomDocument::create(test::modelWith(
        {withSpeed(test::patternLayer(), kOwn), test::patternLayer("Plain"), withSpeed(test::textLayer(), kOwn)}));
    // Refers to the document's own list, so it must be declared after the document and shows edits
    // without being read again.
    const std::vector<LayerPtr>& layers = document->model().layers;
    platform::UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;

    void select(std::initializer_list<std::size_t> indices) {
        selection.setSelectedLayerIDs(test::layerIDs(layers, indices));
    }
    // Counts by undoing everything, so the document is back at its first state afterwards. Call it
    // last, once the edited values have been checked.
    [[nodiscard]] int steps() {
        int count = 0;
        while (undoManager.canUndo()) {
            undoManager.undo();
            ++count;
        }
        return count;
    }
};

TEST_F(PlotterSpeedSectionTest, ADragWritesTheFieldIntoEveryLayerAndUndoRestoresEachOne) {
    select({0, 1});
    PlotterSpeedSection section(editor, selection);
    // Layer 1 has no speeds to read, so the section needs the defaults before its values are
    // checked.
    section.setDefaults(kDefaults);
    EXPECT_TRUE(section.customSwitch().isChecked());
    ParameterControl& pendown = section.row(PlotterSpeedField::speedPendown);
    EXPECT_FALSE(pendown.isHidden());
    // The row shows the first selected layer's value: 80 from layer 0, although layer 1 has no
    // speeds.
    EXPECT_EQ(pendown.text(), "80");
    EXPECT_EQ(section.row(PlotterSpeedField::speedPenup).text(), "100");
    EXPECT_EQ(section.row(PlotterSpeedField::acceleration).text(), "50");

    // 60 on the slider's 1…110 over 10 000 steps.
    test::drag(pendown.slider(), {3000, 5413});
    // Position 5413 gives 1 + 0.5413 × 109, about 60. Layer 0 keeps its other two speeds, while
    // layer 1 had none and takes 70 and 40 from the defaults.
    EXPECT_EQ(layers[0]->plotterSpeed(), (LayerPlotterSpeed{60, 100, 50}));
    EXPECT_EQ(layers[1]->plotterSpeed(), (LayerPlotterSpeed{60, 70, 40}));
    EXPECT_EQ(undoManager.undoActionName(), "Undo.changePlotterSpeed");
    undoManager.undo();
    EXPECT_EQ(layers[0]->plotterSpeed(), kOwn);
    EXPECT_EQ(layers[1]->plotterSpeed(), std::nullopt);
    // The drag passed through two positions and wrote two layers, yet one undo has emptied the
    // stack.
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(PlotterSpeedSectionTest, TheSwitchIsOneStepEachWayAndOnKeepsSpeedsThatExist) {
    select({1, 2});
    PlotterSpeedSection section(editor, selection);
    section.setDefaults(kDefaults);
    // One selected layer without speeds is enough to leave the switch off, even though the other
    // has its own.
    EXPECT_FALSE(section.customSwitch().isChecked());
    EXPECT_TRUE(section.row(PlotterSpeedField::speedPendown).isHidden());

    section.customSwitch().click();
    EXPECT_EQ(layers[1]->plotterSpeed(), PlotterSpeedSectionModel::speed(kDefaults));
    // Switching on fills in only the layers without speeds; overwriting this one would lose the
    // user's values.
    EXPECT_EQ(layers[2]->plotterSpeed(), kOwn);
    EXPECT_FALSE(section.row(PlotterSpeedField::speedPendown).isHidden());
    section.customSwitch().click();
    EXPECT_EQ(layers[1]->plotterSpeed(), std::nullopt);
    EXPECT_EQ(layers[2]->plotterSpeed(), std::nullopt);

    // Takes back the switching off, which had removed the speeds of both layers in one step.
    undoManager.undo();
    EXPECT_EQ(layers[2]->plotterSpeed(), kOwn);
    undoManager.undo();
    EXPECT_EQ(layers[1]->plotterSpeed(), std::nullopt) << "the absence of speeds is restored";
    EXPECT_EQ(layers[2]->plotterSpeed(), kOwn);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(PlotterSpeedSectionTest, TypedSpeedsAreTrimmedClampedOrIgnored) {
    select({0});
    PlotterSpeedSection section(editor, selection);
    section.setDefaults(kDefaults);
    ParameterControl& acceleration = section.row(PlotterSpeedField::acceleration);
    struct Case {
        QString typed;
        std::int64_t stored;
        QString shown;
    };
    // The cases run in order on one layer and build on each other: 250 is cut to 100, -3 is raised
    // to 1, and "fast" leaves that 1 in place. Moving the last case would change its expected
    // value.
    for (const Case& c : {Case{" 25 ", 25, "25"}, Case{"250", 100, "100"}, Case{"-3", 1, "1"}, Case{"fast", 1, "1"}}) {
        test::enter(acceleration, c.typed);
        EXPECT_EQ(layers[0]->plotterSpeed()->acceleration, c.stored) << c.typed.toStdString();
        EXPECT_EQ(acceleration.text(), c.shown) << c.typed.toStdString();
    }
    // Four entries, three steps: 50 to 25, 25 to 100 and 100 to 1.
    EXPECT_EQ(steps(), 3) << "text without a number changes nothing and records no step";
}

TEST_F(PlotterSpeedSectionTest, TheRowsSpanTheServersRanges) {
    select({0});
    PlotterSpeedSection section(editor, selection);
    section.setDefaults(kDefaults);
    // The two speeds end at 110 but the acceleration ends at 100, so the rows can't share one
    // upper limit. All three start at 1.
    for (const auto& [field, upper] : {std::pair{PlotterSpeedField::speedPendown, 110},
                                       std::pair{PlotterSpeedField::speedPenup, 110},
                                       std::pair{PlotterSpeedField::acceleration, 100}}) {
        ContinuousSlider& slider = section.row(field).slider();
        test::drag(slider, {slider.maximum()});
        EXPECT_EQ(section.model().value(field, kDefaults), upper);
        test::drag(slider, {slider.minimum()});
        EXPECT_EQ(section.model().value(field, kDefaults), 1);
    }
}

TEST_F(PlotterSpeedSectionTest, MixedSpeedsSayMixedAndNothingSelectedReadsTheDefaults) {
    select({0, 1});
    PlotterSpeedSection section(editor, selection);
    section.setDefaults(kDefaults);
    // Layer 0 draws at 80 while layer 1 has no speed of its own and falls back to 30. Layers 0 and
    // 2 below both hold 80.
    EXPECT_TRUE(section.model().isMixed(PlotterSpeedField::speedPendown, kDefaults));
    select({0, 2});
    EXPECT_FALSE(section.model().isMixed(PlotterSpeedField::speedPendown, kDefaults));
    select({});
    EXPECT_FALSE(section.model().isCustom());
    EXPECT_EQ(section.model().value(PlotterSpeedField::speedPenup, kDefaults), 70);
    // With no layer selected there is nothing to write, so the call must not leave an empty step
    // on the undo stack.
    section.model().setCustom(true, kDefaults);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(PlotterSpeedSectionTest, AChangeOfSelectionClosesThePendingEditSoEachStepHoldsItsLayers) {
    select({0});
    PlotterSpeedSectionModel model(editor, selection);
    // Left without a commit on purpose: the edit is still open when the selection changes.
    model.setValue(PlotterSpeedField::speedPenup, 90, kDefaults);
    select({2});
    // Closes the open edit for layer 0 before layer 2 is written. Each of the two undos below then
    // touches one layer only.
    model.followSelection();
    model.setValue(PlotterSpeedField::speedPenup, 10, kDefaults);
    model.commit();
    undoManager.undo();
    EXPECT_EQ(layers[2]->plotterSpeed(), kOwn);
    EXPECT_EQ(layers[0]->plotterSpeed()->speedPenup, 90);
    undoManager.undo();
    EXPECT_EQ(layers[0]->plotterSpeed(), kOwn);
}

/// The section inside the tab, which shows it only while a plot server is configured and its defaults are known.
class PlotterSpeedSectionInTabTest : public PlotterSpeedSectionTest {
protected:
    // Replaces the shared secret store before a test sets an API key, so the test works on a store
    // that lives in memory.
    void SetUp() override { platform::SecretStore::setShared(std::make_unique<platform::InMemorySecretStore>()); }
    // The settings are static and outlast the fixture, so each one is put back to empty; settling
    // then lets pending work run before the next test.
    void TearDown() override {
        AppSettings::setInkrelaySpeedDefaults(std::nullopt);
        AppSettings::setInkrelayHostname("");
        AppSettings::setInkrelayAPIKey(std::nullopt);
        test::settle();
    }
    /// A server address that refuses every connection.
    static void configureGoneServer() {
        // The inner block ends the server's life while this string keeps its address, which is
        // then valid in form but has nothing listening behind it.
        std::string url;
        {
            test::PlotServer gone;
            url = gone.http().url();
        }
        AppSettings::setInkrelayHostname(url);
        AppSettings::setInkrelayAPIKey(test::PlotServer::kAPIKey);
    }
    // Pending events are handled first because the tab may react to a settings change later than
    // the call that made it. isHidden() asks about the section's own state, not whether its
    // parents are on screen.
    [[nodiscard]] static bool isShown(const StyleTab& tab) {
        test::settle();
        return !tab.plotterSpeedSection().isHidden();
    }
};

TEST_F(PlotterSpeedSectionInTabTest, ShownOnlyWithAServerAndDefaults) {
    select({0});
    AppSettings::setInkrelaySpeedDefaults(kDefaults);
    StyleTab tab(editor, selection);
    tab.show();
    EXPECT_FALSE(isShown(tab)) << "no plot server";
    // The defaults are already stored, so even a server that can't answer is enough to show the
    // section.
    configureGoneServer();
    EXPECT_TRUE(isShown(tab));
    AppSettings::setInkrelaySpeedDefaults(std::nullopt);
    EXPECT_FALSE(isShown(tab));
}

TEST_F(PlotterSpeedSectionInTabTest, TheServersDefaultsAreFetchedWhenMissing) {
    const test::PlotServer server;
    server.configureApplication();
    select({1});
    StyleTab tab(editor, selection);
    tab.show();
    // The fetch finishes in the event loop, so the test waits for the stored result. It asserts
    // because the checks below mean nothing without it.
    ASSERT_TRUE(test::runUntil([&] { return AppSettings::inkrelaySpeedDefaults().has_value(); }));
    EXPECT_TRUE(isShown(tab));
    // The pen-up default stays at 200 although that row ends at 110: defaults are kept as the
    // server reports them.
    EXPECT_EQ(tab.plotterSpeedSection().defaults(), (InkrelaySpeedDefaults{25, 200, 50}));
}

TEST_F(PlotterSpeedSectionInTabTest, AnUnreachableServerLeavesTheSectionHiddenWithoutAMessage) {
    configureGoneServer();
    select({1});
    StyleTab tab(editor, selection);
    tab.show();
    EXPECT_FALSE(isShown(tab));
    // A failed fetch must leave the setting empty rather than store made-up speeds.
    EXPECT_FALSE(AppSettings::inkrelaySpeedDefaults().has_value());
}

}  // namespace
}  // namespace penloom
