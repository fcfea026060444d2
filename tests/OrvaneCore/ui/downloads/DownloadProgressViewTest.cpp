/*
 * Feeds progress snapshots to the download views and reads back the visible texts, the bar's range
 * and the button icons. The views keep no paused state of their own: a click only calls the
 * supplied action, and the icon changes when the caller passes a new state. The fixture's actions
 * append to a list, which shows what was called and in which order.
 */
#include "OrvaneCore/ui/downloads/DownloadProgressView.h"

#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "OrvaneCore/ui/downloads/DownloadIndeterminateProgressView.h"
#include "OrvaneCore/ui/downloads/DownloadProgressText.h"
#include "OrvaneCore/ui/style/Icons.h"
#include "tests/support/WidgetHelpers.h"

#include <QProgressBar>
#include <gmock/gmock.h>

#include <cmath>

namespace orvane {
namespace {

using testing::ElementsAre;

const TaskProgress kHalfDone{1'500'000, 3'000'000, 0.5, 999.7, 3725};

// Figures such as "1.5 MB" depend on the default locale, so it is set to C for each test.
// previousLocale is initialized before the constructor's body runs and therefore still holds the
// old default, which the destructor puts back.
class DownloadProgressViewTest : public testing::Test {
protected:
    DownloadProgressViewTest() { QLocale::setDefault(QLocale::c()); }
    ~DownloadProgressViewTest() override { QLocale::setDefault(previousLocale); }

    QLocale previousLocale;
    std::vector<std::string> actions;
    DownloadProgressView::Options options{"Pause",
                                          "Resume",
                                          "Cancel",
                                          {},
                                          [this] { actions.push_back("toggle"); },
                                          [this] { actions.push_back("cancel"); }};
};

TEST_F(DownloadProgressViewTest, RemainingTimeIsTruncatedToItsLargestUnits) {
    // 3725 s is one hour and 125 s, which gives 2 minutes and drops the last 5 s. Hours are not
    // gathered into days, so 90061 s reads 25h 1m. Negative values are cut towards zero, and NaN
    // or infinity gives no text.
    const std::pair<double, const char*> cases[] = {
        {42.9, "42s"},   {59.999, "59s"},   {60, "1m"},    {3599, "59m"}, {3600, "1h 0m"},
        {3725, "1h 2m"}, {90061, "25h 1m"}, {-5.5, "-5s"}, {NAN, ""},     {INFINITY, ""},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(remainingTimeText({.estimatedTimeRemaining = seconds}), text) << seconds;
}

TEST_F(DownloadProgressViewTest, ShowsOnlyWhatTheSnapshotKnows) {
    DownloadProgressView view(kHalfDone, false, options);
    view.show();
    const auto* bar = view.findChild<QProgressBar*>();
    // The speed of 999.7 is cut to 999, not rounded up to 1000.
    EXPECT_THAT(test::visibleTexts(view), ElementsAre("1.5 MB / 3.0 MB", "999 bytes/s", "1h 2m"));
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value() * 2, bar->maximum());

    // With no total, only the received amount can be shown, and an infinite speed is left out. A
    // maximum of 0 puts a QProgressBar into its busy state.
    view.setProgress({.bytesReceived = 2000, .bytesPerSecond = INFINITY}, false);
    EXPECT_THAT(test::visibleTexts(view), ElementsAre("2.0 kB"));
    EXPECT_EQ(bar->maximum(), 0);
}

TEST_F(DownloadProgressViewTest, ProvidedTextReplacesAllFigures) {
    // The provider's text stands in for size, speed and remaining time together.
    options.progressTextProvider = [](const TaskProgress& progress) { return QString::number(progress.bytesReceived); };
    DownloadProgressView view(kHalfDone, false, options);
    view.show();
    EXPECT_THAT(test::visibleTexts(view), ElementsAre("1500000"));
}

TEST_F(DownloadProgressViewTest, ButtonsCallTheActionsAndTheCallerDecidesWhatIsPaused) {
    DownloadProgressView view(kHalfDone, false, options);
    const auto buttons = view.findChildren<SymbolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    const auto expectButton = [](const SymbolButton* button, const char* iconName, const char* help) {
        EXPECT_EQ(button->iconName(), iconName);
        EXPECT_FALSE(icon(iconName).isNull());
        EXPECT_EQ(button->toolTip(), help);
    };

    buttons[0]->click();
    // Still the pause icon after the click, because no new state has been passed in yet.
    expectButton(buttons[0], "pause-circle", "Pause");
    view.setProgress(kHalfDone, true);
    expectButton(buttons[0], "play-circle", "Resume");
    expectButton(buttons[1], "cancel-circle", "Cancel");
    buttons[0]->click();
    buttons[1]->click();
    EXPECT_THAT(actions, ElementsAre("toggle", "toggle", "cancel"));
}

TEST_F(DownloadProgressViewTest, IndeterminateViewShowsItsStatusAndCancels) {
    DownloadIndeterminateProgressView view("Verifying", "Cancel", options.onCancel);
    view.show();
    EXPECT_THAT(test::visibleTexts(view), ElementsAre("Verifying"));
    EXPECT_EQ(view.findChild<QProgressBar*>()->maximum(), 0);
    view.findChild<SymbolButton*>()->click();
    EXPECT_THAT(actions, ElementsAre("cancel"));
}

}  // namespace
}  // namespace orvane
