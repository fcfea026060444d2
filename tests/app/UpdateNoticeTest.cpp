/*
 * Checks how the program tells of a new version: a toast after an automatic check, an alert after
 * one the user asked for. Both tests go through finish(), which hands the updater's listeners a
 * ready outcome, and then look at the toast's view model and the open message boxes.
 */
#include "Penloom/foundation/Localization.h"
#include "tests/app/WindowFixture.h"

#include <QApplication>
#include <QMessageBox>

namespace penloom {
namespace {

class UpdateNoticeTest : public test::WindowFixture {
protected:
    /// The alerts open anywhere in the program.
    [[nodiscard]] std::vector<QMessageBox*> openAlerts() const {
        // Hidden boxes are left out, since a closed alert may still exist as an object.
        std::vector<QMessageBox*> alerts;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* alert = qobject_cast<QMessageBox*>(top); alert && alert->isVisible())
                alerts.push_back(alert);
        for (QMessageBox* alert : window->findChildren<QMessageBox*>())
            if (alert->isVisible())
                alerts.push_back(alert);
        return alerts;
    }

    // Emits the signal that ends a check, so no server is asked. The flag is the only difference
    // between the two kinds of check.
    void finish(bool isUserInitiated) {
        app.feedUpdater().feedUpdaterController().updater().checkFinished.emit(
            {.kind = Updater::CheckOutcome::Kind::updateAvailable,
             .version = "9.1",
             .url = "https://example.com/penloom",
             .isUserInitiated = isUserInitiated});
        pump();
    }
};

TEST_F(UpdateNoticeTest, AnAutomaticCheckTellsOfANewVersionByTheToastOnly) {
    finish(false);
    // Shows that the toast replaces the alert and does not merely accompany it.
    EXPECT_TRUE(openAlerts().empty());
    const auto& toast = app.remoteMessageViewModel().newAppVersionToastViewModel();
    ASSERT_TRUE(toast);
    EXPECT_EQ(toast->id, "9.1");
    EXPECT_EQ(toast->message, localizedFormat("RemoteConfig.AppUpdate.newVersionToast%@%@", "Penloom", "9.1"));
    EXPECT_TRUE(toast->onTapAction);

    // Once told, the next automatic check keeps quiet about the same release.
    app.remoteMessageViewModel().toastDismissed(*toast);
    finish(false);
    EXPECT_FALSE(app.remoteMessageViewModel().newAppVersionToastViewModel());
    EXPECT_TRUE(openAlerts().empty());
}

TEST_F(UpdateNoticeTest, ACheckTheUserAskedForAnswersWithAnAlert) {
    finish(true);
    const auto alerts = openAlerts();
    // Stops the test here when there is no alert, because the next lines read the first element.
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_THAT(alerts[0]->text().toStdString(), testing::HasSubstr(localizedFormat("Update.available%@", "9.1")));
    alerts[0]->close();
}

}  // namespace
}  // namespace penloom
