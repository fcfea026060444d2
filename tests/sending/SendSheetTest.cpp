/*
 * Operates the send sheet through its widgets against a local plot server and checks what the
 * server receives. Showing the sheet starts loading the settings of the server, and the send
 * button stays disabled until they have arrived, which is why most tests begin with `open`.
 * Sending hands the chosen options to a callback that records them and passes the document on to
 * the sender. The other tests cover a failed load, cancelling, and how a speed row brings its text
 * field and its slider together.
 */
#include "Penloom/sending/InkrelaySendSheet.h"

#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/export/plotserver/send/InkrelaySender.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/sending/IntegerSliderRow.h"
#include "platform/system/TaskPool.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"
#include "tests/support/plotserver/PlotServer.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace penloom {
namespace {
using test::PlotServer;

// The speeds are all different, so that a mix-up of layers or fields would show in the uploaded
// job. The calibration layer is hidden and therefore missing from that job; the test of the
// warning reaches it as layer 2.
std::shared_ptr<PenloomDocument> documentWithSpeeds() {
    LayerAttributes text = test::textLayer();
    text.plotterSpeed = LayerPlotterSpeed{10, 20, 30};
    LayerAttributes pattern = test::patternLayer();
    pattern.plotterSpeed = LayerPlotterSpeed{40, 50, 60};
    LayerAttributes calibration = test::calibrationLayer();
    calibration.isVisible = false;
    return PenloomDocument::create(test::modelWith({text, pattern, calibration}));
}

// Delivers the event straight to the widget, without an active window and without moving the real
// keyboard focus. `sendEvent` returns only after the delivery, so the event may live on the stack.
void focus(QWidget& widget, QEvent::Type type) {
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(&widget, &event);
}

class SendSheetTest : public testing::Test {
protected:
    SendSheetTest() { server.configureApplication(); }

    void open() {
        sheet.show();
        test::settle();
    }
    [[nodiscard]] bool isChecked(std::string_view key) const { return sheet.toggle(key)->isChecked(); }

    // The order of these members matters: the sheet is built from the server and the document, and
    // as the last one it is destroyed first, while `sent` and `sender`, which its callback uses,
    // still exist.
    PlotServer server;
    std::shared_ptr<PenloomDocument> document = documentWithSpeeds();
    InkrelaySender sender;
    std::vector<InkrelayJobOptions> sent;
    InkrelaySendSheet sheet{document, server.http().url(), PlotServer::kAPIKey, 0.1,
                            [this](const InkrelayJobOptions& overrides) {
                                sent.push_back(overrides);
                                sender.send(document->model(), "Job", overrides);
                            }};
};

TEST_F(SendSheetTest, SendsTheDocumentWithItsLayerSpeedsAndTheChosenOptions) {
    EXPECT_FALSE(sheet.sendButton()->isEnabled());
    open();
    ASSERT_TRUE(sheet.sendButton()->isEnabled());
    EXPECT_FALSE(isChecked("InkrelaySend.autoPlotLabel"));
    EXPECT_TRUE(isChecked("InkrelaySend.pauseBetweenLayersLabel"));
    EXPECT_TRUE(isChecked("InkrelaySend.optimizeHeader"));
    EXPECT_FALSE(isChecked("InkrelaySend.optimizeLinemerge"));
    EXPECT_EQ(sheet.speedRow(1)->field()->text(), "200") << "a default beyond the range stays";
    // Loading also stores the defaults of the server in the app settings, in the order pen down,
    // pen up, acceleration. The test of cancelling relies on this.
    EXPECT_EQ(AppSettings::inkrelaySpeedDefaults(), (InkrelaySpeedDefaults{25, 200, 50}));

    // Both clicks flip a loaded value: the job below has `delete_on_complete` off and
    // `optimize_svg_reloop` on.
    sheet.toggle("InkrelaySend.deleteOnCompleteLabel")->click();
    sheet.toggle("InkrelaySend.optimizeReloop")->click();
    IntegerSliderRow& pendown = *sheet.speedRow(0);
    focus(*pendown.field(), QEvent::FocusIn);
    // Selecting the text first makes 42 replace the loaded 25 instead of being added to it. Return
    // commits the number before the options are sent.
    pendown.field()->selectAll();
    QTest::keyClicks(pendown.field(), "42");
    QTest::keyClick(pendown.field(), Qt::Key_Return);
    sheet.sendButton()->click();
    EXPECT_FALSE(sheet.isVisible());
    test::settle();

    ASSERT_EQ(server.jobs().size(), 1u);
    // The expected text is parsed and dumped again, so its spacing does not count. The job carries
    // the 42 from the field beside the loaded 200 and 50, while the layers keep their own speeds.
    EXPECT_EQ(server.jobs()[0].metadata.dump(), platform::JsonValue::parse(R"json({
        "name": "Job (Penloom)", "paper_size": {"name": "A4", "orientation": "portrait"},
        "layers": [
            {"index": 0, "name": "Text", "type": "text", "speed_pendown": 10, "speed_penup": 20, "acceleration": 30},
            {"index": 1, "name": "Pattern", "type": "pattern", "speed_pendown": 40, "speed_penup": 50,
             "acceleration": 60}],
        "auto_plot": false, "pause_between_layers": true, "pause_after_job": false, "delete_on_complete": false,
        "speed_pendown": 42, "speed_penup": 200, "acceleration": 50,
        "optimize_svg": true, "optimize_svg_tolerance_mm": 0.1, "optimize_svg_linemerge": false,
        "optimize_svg_linesimplify": true, "optimize_svg_linesort": true, "optimize_svg_reloop": true})json")
                                                  .dump());
}

TEST_F(SendSheetTest, OptimisationStepsFollowTheirToggle) {
    open();
    sheet.toggle("InkrelaySend.optimizeHeader")->click();
    EXPECT_FALSE(sheet.toggle("InkrelaySend.optimizeLinesort")->isEnabled());
    EXPECT_TRUE(isChecked("InkrelaySend.optimizeLinesort")) << "switching off keeps the steps";
    // Switching the header on again checks all four steps, also linemerge, which was off after
    // loading, so the earlier choice is not restored.
    sheet.toggle("InkrelaySend.optimizeHeader")->click();
    for (const char* step : {"InkrelaySend.optimizeLinemerge", "InkrelaySend.optimizeLinesimplify",
                             "InkrelaySend.optimizeLinesort", "InkrelaySend.optimizeReloop"}) {
        EXPECT_TRUE(isChecked(step)) << step;
        EXPECT_TRUE(sheet.toggle(step)->isEnabled());
    }
    // Turning off the four steps one by one takes the header with them.
    for (const char* step : {"InkrelaySend.optimizeLinemerge", "InkrelaySend.optimizeLinesimplify",
                             "InkrelaySend.optimizeLinesort", "InkrelaySend.optimizeReloop"})
        sheet.toggle(step)->click();
    EXPECT_FALSE(isChecked("InkrelaySend.optimizeHeader"));
}

TEST_F(SendSheetTest, TheCalibrationWarningNeedsAutomaticStartAndAVisibleCalibration) {
    open();
    // The warning is shown and hidden through its container. `isHidden` on the label would tell
    // only the label's own state.
    const auto warns = [&] { return !sheet.calibrationWarning()->parentWidget()->isHidden(); };
    sheet.toggle("InkrelaySend.autoPlotLabel")->click();
    EXPECT_FALSE(warns()) << "the calibration layer is hidden";
    // The edit goes to the document and not through the sheet, so the open sheet has to notice the
    // change by itself.
    DocumentEditor(document, nullptr).setVisible(document->model().layers[2], true);
    test::settle();
    EXPECT_TRUE(warns());
    sheet.toggle("InkrelaySend.autoPlotLabel")->click();
    EXPECT_FALSE(warns());
}

TEST_F(SendSheetTest, AFailedLoadShowsWhyAndRetries) {
    // Set before opening, because showing the sheet starts the load. The later change of the
    // answer has no effect until the retry button asks again.
    server.http().answer(PlotServer::kSettingsPath, 500);
    open();
    EXPECT_FALSE(sheet.sendButton()->isEnabled());
    EXPECT_EQ(sheet.failureLabel()->text(), "Inkrelay answered with an error (HTTP 500).");
    server.http().answer(PlotServer::kSettingsPath, 200, PlotServer::kSettings);
    sheet.retryButton()->click();
    test::settle();
    EXPECT_TRUE(sheet.sendButton()->isEnabled());
}

TEST_F(SendSheetTest, CancellingDropsTheAnswerAndSendsNothing) {
    // Does without `open`, which would let the answer arrive before the sheet is rejected. Waiting
    // for the pool and then settling gives a late answer its chance, so the empty settings below
    // prove that it was dropped.
    sheet.show();
    sheet.reject();
    platform::TaskPool::shared().waitUntilIdle();
    test::settle();
    EXPECT_EQ(AppSettings::inkrelaySpeedDefaults(), std::nullopt);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(server.jobs().empty());
}

TEST_F(SendSheetTest, LeavingTheFieldKeepsASliderMoveMadeMeanwhile) {
    open();
    IntegerSliderRow& row = *sheet.speedRow(2);
    int commits = 0;
    row.onCommit = [&] { ++commits; };
    focus(*row.field(), QEvent::FocusIn);
    // The position of the slider is not the value itself, so the test reads the result from the
    // row and only requires that it has left the initial 50.
    row.slider()->setValue(row.slider()->maximum() * 80 / 99);  // the user drags while the field has the focus
    // Moving the slider may commit as well; from here on only what leaving the field does is
    // counted.
    commits = 0;
    const std::int64_t dragged = row.value();
    EXPECT_NE(dragged, 50);
    EXPECT_EQ(row.field()->text(), "50");
    // The field still shows 50, but nobody typed it. Committing that text would undo the drag, so
    // the field takes over the value of the slider and no commit is reported.
    focus(*row.field(), QEvent::FocusOut);
    EXPECT_EQ(row.value(), dragged);
    EXPECT_EQ(row.field()->text(), QString::number(dragged));
    EXPECT_EQ(sheet.model().overrides().acceleration, dragged);
    EXPECT_EQ(commits, 0);

    focus(*row.field(), QEvent::FocusIn);
    QTest::keyClicks(row.field(), "x");  // typed, then left: committed and rejected
    focus(*row.field(), QEvent::FocusOut);
    // The text that is no number gives way to the current value, yet `onCommit` ran once, unlike
    // after leaving an unedited field.
    EXPECT_EQ(row.value(), dragged);
    EXPECT_EQ(row.field()->text(), QString::number(dragged));
    EXPECT_EQ(commits, 1);
}

}  // namespace
}  // namespace penloom
