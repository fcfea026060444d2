/*
 * Checks the model behind the send sheet: loading the server's settings, the job options that the
 * user may override, the calibration warning, the browser address and typed speeds. A load runs in
 * the background and takes effect on the main loop, where it fills the overrides and saves the
 * speed defaults. Only the loading tests need a server.
 */
#include "Penloom/export/plotserver/sheet/InkrelaySendModel.h"

#include "Penloom/export/plotserver/sheet/IntegerEntry.h"
#include "Penloom/foundation/AppSettings.h"
#include "platform/system/TaskPool.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/SampleDocument.h"
#include "tests/support/plotserver/PlotServer.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {
using test::PlotServer;
using LoadState = InkrelaySendModel::LoadState;
using Options = InkrelayJobOptions;

TEST(InkrelaySendModelTest, RetryAfterAFailureLoadsAndSavesTheDefaults) {
    PlotServer server;
    InkrelaySendModel model(server.http().url(), PlotServer::kAPIKey, 0.2);
    server.http().answer(PlotServer::kSettingsPath, 500);
    model.loadSettings();
    test::settle();
    EXPECT_EQ(model.loadState(), LoadState::failed);
    EXPECT_EQ(model.failureMessage(), "Inkrelay answered with an error (HTTP 500).");

    server.http().answer(PlotServer::kSettingsPath, 200, PlotServer::kSettings);
    // The retry goes straight to loading, with no reset of the failed state by the caller.
    model.loadSettings();
    EXPECT_EQ(model.loadState(), LoadState::loading);
    test::settle();
    EXPECT_EQ(model.loadState(), LoadState::loaded);
    EXPECT_EQ(model.overrides().speedPenup, 200);
    // The tolerance is the 0.2 given to the constructor, while the speeds come from the server's
    // answer.
    EXPECT_EQ(model.overrides().optimizeSvgToleranceMm, 0.2);
    EXPECT_EQ(AppSettings::inkrelaySpeedDefaults(), (InkrelaySpeedDefaults{25, 200, 50}));
}

TEST(InkrelaySendModelTest, AnswerAfterClosingIsDropped) {
    PlotServer server;
    {
        InkrelaySendModel model(server.http().url(), PlotServer::kAPIKey, 0.2);
        model.loadSettings();
        // Lets the request finish without running the main loop, so that the model is destroyed
        // after the answer came but before it was taken in.
        platform::TaskPool::shared().waitUntilIdle();
    }
    test::settle();
    EXPECT_EQ(AppSettings::inkrelaySpeedDefaults(), std::nullopt);
}

TEST(InkrelaySendModelTest, OptimisationAndItsStepsAreCoupled) {
    Options options;
    // Switching optimisation on switches on all four steps.
    options.setOptimizeSvg(true);
    for (const auto step : {&Options::optimizeSvgLinemerge, &Options::optimizeSvgLinesimplify,
                            &Options::optimizeSvgLinesort, &Options::optimizeSvgReloop}) {
        // Checked before each step is switched off: optimisation stays on as long as one step is
        // left, and goes off with the last.
        EXPECT_TRUE(options.optimizeSvg && options.*step);
        options.setOptimizeStep(step, false);
    }
    options.setOptimizeStep(&Options::optimizeSvgReloop, true);
    // A single step does not switch optimisation back on: optimizeSvg keeps its default of false
    // here.
    EXPECT_EQ(options, Options{.optimizeSvgReloop = true});
    options.setOptimizeSvg(false);
    // Switching optimisation off leaves the chosen steps alone.
    EXPECT_TRUE(options.optimizeSvgReloop);
}

TEST(InkrelaySendModelTest, WarnsOnlyOfAnAutomaticStartWithAVisibleCalibrationLayer) {
    InkrelaySendModel model("plotter", "key", 0.2);
    auto calibration = test::calibrationLayer();
    EXPECT_FALSE(model.showsCalibrationWarning(test::modelWith({calibration})));
    // The warning needs both an automatic start and a visible calibration layer; each of the other
    // checks lacks one of them.
    model.overrides().autoPlot = true;
    EXPECT_TRUE(model.showsCalibrationWarning(test::modelWith({calibration})));
    calibration.isVisible = false;
    EXPECT_FALSE(model.showsCalibrationWarning(test::modelWith({calibration, test::textLayer()})));
}

TEST(InkrelaySendModelTest, BrowserOpensOnlyAWebAddress) {
    EXPECT_EQ(InkrelaySendModel("plotter/", "", 1).browserURL(), "http://plotter");
    // Other schemes give no address, so the browser is not asked to open a local file.
    EXPECT_EQ(InkrelaySendModel("file:///etc", "", 1).browserURL(), std::nullopt);
}

TEST(InkrelaySendModelTest, TypedSpeedsAreClampedOrRejected) {
    // Spaces, tabs and one sign are accepted, and the number is then clamped to the range of 1 to
    // 110: -5 becomes 1 and 999 becomes 110.
    for (const auto& [text, value] : {std::pair{" 42\t", 42}, {"+7", 7}, {"-5", 1}, {"999", 110}})
        EXPECT_EQ(committedInteger(text, InkrelaySendModel::kSpeedRange), value) << text;
    // A line break is not trimmed as a space or tab is. A number too large for an integer is
    // rejected, not clamped as 999 is.
    for (const char* text : {"", " ", "12.5", "1e3", "abc", "-", "+-3", "4\n", "99999999999999999999"})
        EXPECT_EQ(committedInteger(text, InkrelaySendModel::kSpeedRange), std::nullopt) << text;
}

}  // namespace
}  // namespace penloom
