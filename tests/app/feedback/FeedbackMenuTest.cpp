/*
 * Covers the Help menu's feedback item: the single window it opens, the way from there to the help
 * pages, and the remote toggle that hides it. The toggle lives in a manager shared by the whole
 * process, so each test has to leave it switched on.
 */
#include "Penloom/app/AppWindows.h"
#include "Penloom/feedback/FeedbackHeaderView.h"
#include "Penloom/remote/FeatureToggleManager.h"
#include "tests/app/WindowFixture.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace penloom {
namespace {

class FeedbackMenuTest : public test::WindowFixture {
protected:
    // Runs even when an assertion ended the test early, so a toggle left off can't hide the item
    // from later tests in the same process.
    ~FeedbackMenuTest() override { setFeedbackToggle(true); }

    static void setFeedbackToggle(bool isOn) {
        const std::string config = std::string(R"({"featureToggles": {"feedback": {"value": )") +
                                   (isOn ? "true" : "false") + "}}}";
        FeatureToggleManager::shared().updateToggles(RemoteConfig::decode(config), RemoteLocalData());
    }

    /// Whether the item is offered when the Help menu opens.
    [[nodiscard]] bool isOffered() const {
        // The item's visibility is brought up to date when its menu is about to show. Emitting
        // that signal on the menus that hold the item gives the same update without opening a
        // popup, which would leave isVisible() telling the old state if left out.
        QAction& item = command("Menu.Help.feedback");
        for (QObject* owner : item.associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(owner))
                Q_EMIT menu->aboutToShow();
        return item.isVisible();
    }
};

TEST_F(FeedbackMenuTest, TheHelpMenuOpensOneFeedbackWindow) {
    EXPECT_EQ(command("Menu.Help.feedback").text(), "Send Feedback…");
    choose("Menu.Help.feedback");
    pump();
    SubmitFeedbackWindow* feedback = app.appWindows().feedback();
    ASSERT_TRUE(feedback);
    EXPECT_TRUE(feedback->isVisible());
    choose("Menu.Help.feedback");
    pump();
    // The same pointer shows that the second request reused the open window.
    EXPECT_EQ(app.appWindows().feedback(), feedback);

    feedback->header().faqButton().click();
    pump();
    ASSERT_TRUE(app.appWindows().help());
    EXPECT_EQ(app.appWindows().help()->selectedPage(), HelpPage::frequentlyAskedQuestions);
}

TEST_F(FeedbackMenuTest, TheMakerCanSwitchTheItemOff) {
    EXPECT_TRUE(isOffered());
    setFeedbackToggle(false);
    EXPECT_FALSE(isOffered());
    setFeedbackToggle(true);
    EXPECT_TRUE(isOffered());
}

}  // namespace
}  // namespace penloom
