/*
 * Clicks an AsyncButton and steps a test clock to see how its title, spinner and enabled state
 * follow a run. The fixture's action only stores the completion it receives, so a run lasts until
 * the test calls that completion. Each look is condensed into one string by look().
 */
#include "OrvaneCore/ui/controls/AsyncButton.h"

#include "tests/support/MainLoop.h"
#include "tests/support/WidgetHelpers.h"

#include <QPushButton>
#include <gmock/gmock.h>

namespace orvane {
namespace {

using namespace std::chrono_literals;
using enum AsyncButton::ActionOption;

struct AsyncButtonTest : testing::Test {
    std::vector<AsyncButton::Completion> runs;
    std::unique_ptr<AsyncButton> button;

    void make(AsyncButton::ActionOptions options = AsyncButton::allActionOptions()) {
        button = std::make_unique<AsyncButton>([](bool isRunning) { return QString(isRunning ? "Sending" : "Send"); },
                                               [this](AsyncButton::Completion done) { runs.push_back(done); }, options);
    }

    /// The title, after "*" while the spinner shows, and in parentheses while disabled.
    QString look() const {
        const QString content = (button->showsProgressView() ? "*" : "") + button->button().text();
        return button->button().isEnabled() ? content : '(' + content + ')';
    }
};

TEST_F(AsyncButtonTest, TheOptionsDecideWhatARunLooksLike) {
    struct Case {
        AsyncButton::ActionOptions options;
        const char* early;
        const char* late;
    };
    // Disabling takes effect at the click, while the spinner waits for 150 ms. With the spinner
    // enabled the title waits too, and without disabling it then vanishes behind the spinner; with
    // no spinner the title changes at once.
    const Case cases[] = {
        {AsyncButton::allActionOptions(), "(Send)", "(*Sending)"},
        {{showProgressView}, "Send", "*"},
        {{disableButton}, "(Sending)", "(Sending)"},
        {{}, "Sending", "Sending"},
    };
    for (const Case& c : cases) {
        make(c.options);
        button->button().click();
        test::advanceTime(149ms);
        EXPECT_EQ(look(), c.early);
        test::advanceTime(1ms);
        EXPECT_EQ(look(), c.late);
        // The list keeps the completions of earlier cases, so the current run is the last one.
        runs.back()();
        EXPECT_EQ(look(), "Send");
    }
}

TEST_F(AsyncButtonTest, AQuickRunLeavesNothingForTheNextOne) {
    make();
    button->button().click();
    // The button is disabled by now, so this click must not start a second run.
    button->button().click();
    ASSERT_EQ(runs.size(), 1u);
    test::advanceTime(100ms);
    runs[0]();

    button->button().click();
    // This completion belongs to the finished first run and must not end the second. The clock
    // then reaches 200 ms after the first click but only 100 ms into the second run, so a leftover
    // delay would show the spinner.
    runs[0]();
    test::advanceTime(100ms);
    EXPECT_EQ(look(), "(Send)");
    EXPECT_TRUE(button->isPerformingTask());
}

TEST_F(AsyncButtonTest, TheOwnersDisablingOutlastsARun) {
    make();
    button->button().click();
    // The completion lifts only the button's own disabling, so the owner's stays until the owner
    // lifts it.
    button->setEnabled(false);
    runs[0]();
    EXPECT_EQ(look(), "(Send)");
    button->setEnabled(true);
    EXPECT_EQ(look(), "Send");
}

TEST_F(AsyncButtonTest, ARunMayOutliveTheButtonOrEndAtOnce) {
    make();
    button->button().click();
    // Both the pending delay and the late completion now come after the button is gone.
    button.reset();
    test::advanceTime(1s);
    runs[0]();

    // Here the action completes before it returns, so no spinner may appear later. The ampersand
    // is doubled because Qt reads a single one as a shortcut marker.
    button = std::make_unique<AsyncButton>(QString("Cut & paste"), [](AsyncButton::Completion done) { done(); });
    button->button().click();
    test::advanceTime(1s);
    EXPECT_EQ(look(), "Cut && paste");
}

}  // namespace
}  // namespace orvane
