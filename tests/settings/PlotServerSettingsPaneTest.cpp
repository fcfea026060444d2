/*
 * Checks the plot server pane by typing into its fields and reading the stored settings and the
 * shared secret store behind the API key. Edits are stored as they are typed, with no save step,
 * and a key that cannot be kept is reported in the pane. The last test goes through the whole
 * settings window, where closing after an edit fetches the speed defaults from a test server. Each
 * test installs its own store before building any pane.
 */
#include "Penloom/settings/PlotServerSettingsPane.h"

#include "OrvaneCore/utilities/updates/DummyUpdateService.h"
#include "Penloom/settings/GeneralSettingsPage.h"
#include "Penloom/settings/SettingsWindow.h"

#include "Penloom/foundation/AppSettings.h"
#include "platform/system/InMemorySecretStore.h"
#include "tests/support/LockedSecretStore.h"
#include "tests/support/MainLoop.h"
#include "tests/support/plotserver/PlotServer.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace penloom {
namespace {

TEST(PlotServerSettingsPaneTest, EditsAreStoredAndTheKeyIsMasked) {
    // The store is shared by the process, so a new empty one keeps a key from another test out of
    // the field.
    platform::SecretStore::setShared(std::make_unique<platform::InMemorySecretStore>());
    PlotServerSettingsPane pane;
    pane.show();
    EXPECT_FALSE(pane.testButton()->isEnabled());
    EXPECT_EQ(pane.apiKeyField()->echoMode(), QLineEdit::Password);

    QTest::keyClicks(pane.hostnameField(), "plotter.local");
    QTest::keyClicks(pane.apiKeyField(), "s3cret");
    EXPECT_EQ(AppSettings::inkrelayHostname(), "plotter.local");
    EXPECT_EQ(AppSettings::inkrelayAPIKey(), "s3cret");
    EXPECT_TRUE(AppSettings::isInkrelayConfigured());
    EXPECT_TRUE(pane.testButton()->isEnabled());
    EXPECT_FALSE(pane.keyErrorLabel()->isVisible());

    PlotServerSettingsPane reopened;
    EXPECT_EQ(reopened.hostnameField()->text(), "plotter.local");
    EXPECT_EQ(reopened.apiKeyField()->text(), "s3cret");
    // Compares the six characters shown with six copies of the first one. This proves the masking
    // without depending on the mask character, which varies with the style.
    EXPECT_EQ(reopened.apiKeyField()->displayText(), QString(6, reopened.apiKeyField()->displayText().front()));
}

TEST(PlotServerSettingsPaneTest, ARefusingKeyringIsReportedInThePane) {
    platform::SecretStore::setShared(std::make_unique<test::LockedSecretStore>());
    PlotServerSettingsPane pane;
    pane.show();
    // A single keystroke already tries to save the key, so the error appears at once.
    QTest::keyClicks(pane.apiKeyField(), "k");
    EXPECT_TRUE(pane.keyErrorLabel()->isVisible());
    EXPECT_THAT(pane.keyErrorLabel()->text().toStdString(), testing::StartsWith("The API key could not be saved: keeping it needs a keyring"));
    EXPECT_THAT(pane.keyErrorLabel()->text().toStdString(), testing::Not(testing::HasSubstr("locked")))
        << "the keyring's own error is for the log";

    // The store is exchanged while the pane is open. The next keystrokes go to the new one, and
    // the successful save must clear the earlier error.
    platform::SecretStore::setShared(std::make_unique<platform::InMemorySecretStore>());
    QTest::keyClicks(pane.apiKeyField(), "ey");
    EXPECT_FALSE(pane.keyErrorLabel()->isVisible());
}

TEST(PlotServerSettingsPaneTest, ClosingTheSettingsAfterAnEditFetchesTheSpeedDefaults) {
    platform::SecretStore::setShared(std::make_unique<platform::InMemorySecretStore>());
    test::PlotServer server;
    orvane::DummyUpdateService updates(true, true, false);
    {
        // The baseline: opening and closing without an edit must leave the speed defaults unset.
        SettingsWindow untouched(updates);
        untouched.show();
        untouched.close();
    }
    EXPECT_EQ(AppSettings::inkrelaySpeedDefaults(), std::nullopt);

    SettingsWindow window(updates);
    window.show();
    window.general().plotServerButton()->click();
    ASSERT_EQ(window.currentTab(), SettingsWindow::Tab::plotServer);
    PlotServerSettingsPane& pane = window.plotServer();
    // The field gets the URL of the test server, so the fetch goes to that server.
    QTest::keyClicks(pane.hostnameField(), QString::fromStdString(server.http().url()));
    QTest::keyClicks(pane.apiKeyField(), test::PlotServer::kAPIKey);
    window.close();
    // The answer arrives after close() has returned, so the main loop has to run until the value
    // is stored.
    ASSERT_TRUE(test::runUntil([] { return AppSettings::inkrelaySpeedDefaults().has_value(); }));
    EXPECT_EQ(AppSettings::inkrelaySpeedDefaults(), (InkrelaySpeedDefaults{25, 200, 50}));
}

}  // namespace
}  // namespace penloom
