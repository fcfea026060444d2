/*
 * Checks the settings for the plot server: storing the hostname and key, testing the connection,
 * refreshing the saved speeds, and telling whether the server is configured. Edits go straight to
 * AppSettings, while tests and refreshes run in the background and deliver their results once the
 * main loop is settled. The key goes through a shared secret store, which some tests replace with
 * one that refuses to keep it. The fixture points the settings at a fresh test server first, so a
 * new model starts with a working address and key.
 */
#include "Penloom/export/plotserver/settings/InkrelayAvailability.h"
#include "Penloom/export/plotserver/settings/InkrelaySettingsModel.h"
#include "Penloom/export/plotserver/settings/SpeedDefaultsRefresh.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/Localization.h"
#include "platform/system/InMemorySecretStore.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"
#include "tests/support/HeldTaskPool.h"
#include "tests/support/LockedSecretStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MainLoop.h"
#include "tests/support/plotserver/PlotServer.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {
using test::PlotServer;
using State = InkrelaySettingsModel::ConnectionState;

class InkrelaySettingsModelTest : public testing::Test {
protected:
    InkrelaySettingsModelTest() { server.configureApplication(); }

    // Runs one connection test to its end. Before settling it checks that the model is busy and
    // already shows no earlier result, so an old success cannot be taken for the new one.
    static State tested(InkrelaySettingsModel& model) {
        model.testConnection();
        EXPECT_TRUE(model.isTesting());
        EXPECT_EQ(model.connectionState(), State{});
        test::settle();
        EXPECT_FALSE(model.isTesting());
        return model.connectionState();
    }
    static State failure(std::string message) { return {State::Kind::failure, std::move(message)}; }

    PlotServer server;
};

TEST_F(InkrelaySettingsModelTest, EditsAreStoredAsTypedTestedTrimmedAndHideTheResult) {
    InkrelaySettingsModel model;
    // The spaces are stored as typed, so that the field does not change under the user; only the
    // test request uses the trimmed text.
    model.hostnameChanged(" " + server.http().url() + " ");
    model.apiKeyChanged(std::string(PlotServer::kAPIKey) + "\n");
    EXPECT_EQ(AppSettings::inkrelayHostname(), model.hostname());
    EXPECT_EQ(AppSettings::inkrelayAPIKey(), model.apiKey());
    EXPECT_EQ(tested(model), (State{State::Kind::success, "2.4"}));

    // An edit drops the earlier success, since that no longer speaks for the current values.
    model.apiKeyChanged("");
    EXPECT_EQ(model.connectionState(), State{});
    EXPECT_TRUE(model.canTestConnection());  // a server may need no key
    // An empty key is stored as no key, not as an empty string.
    EXPECT_EQ(AppSettings::inkrelayAPIKey(), std::nullopt);
    model.hostnameChanged("  ");
    EXPECT_FALSE(model.canTestConnection());
}

TEST_F(InkrelaySettingsModelTest, EachFailureOfTheTestHasItsText) {
    InkrelaySettingsModel model;
    model.apiKeyChanged("wrong");
    EXPECT_EQ(tested(model), failure(localizedString("Settings.Inkrelay.errorUnauthorized")));
    server.http().answer(PlotServer::kVersionPath, 400);
    EXPECT_EQ(tested(model), failure("Inkrelay answered with an error (HTTP 400)."));
    // A good status with a body that is not JSON is still a failure, with the general text.
    server.http().answer(PlotServer::kVersionPath, 200, "<html>");
    EXPECT_EQ(tested(model), failure(localizedString("Settings.Inkrelay.errorGeneric")));

    server.http().neverAnswer(PlotServer::kVersionPath);
    // A second model, made with a client that gives up soon; it takes the address from the saved
    // settings. A version request without an answer counts as unreachable, whereas a job without
    // an answer may have arrived.
    InkrelaySettingsModel impatient(PlotServer::impatientClient());
    EXPECT_EQ(tested(impatient),
              failure(localizedFormat("Settings.Inkrelay.errorUnreachableFormat%@", server.http().url())));

    model.hostnameChanged("my plotter ");
    EXPECT_EQ(tested(model), failure("“my plotter” is not a valid host name or address."));
}

constexpr const char* kKeyringMessage =
    "The API key could not be saved: keeping it needs a keyring (a Secret Service on the desktop). The address and "
    "the other settings are kept, and a server that needs no key works without one.";

TEST_F(InkrelaySettingsModelTest, WithoutAKeyringTheAddressIsKeptAndAServerWithoutAKeyCanBeUsed) {
    platform::SecretStore::setShared(std::make_unique<test::LockedSecretStore>());
    // Clears the address from the fixture, so that the model starts unconfigured.
    AppSettings::setInkrelayHostname("");
    InkrelaySettingsModel model;
    EXPECT_FALSE(AppSettings::isInkrelayConfigured());
    model.hostnameChanged(server.http().url());
    EXPECT_EQ(AppSettings::inkrelayHostname(), server.http().url());
    // The address alone decides this; no key is needed.
    EXPECT_TRUE(AppSettings::isInkrelayConfigured());  // so the send command shows
    EXPECT_TRUE(model.canTestConnection());
    // Clearing a key that no keyring holds is no failure; only keeping one needs the keyring.
    model.apiKeyChanged("");
    EXPECT_EQ(model.keyStorageError(), std::nullopt);
    // Starts after the harmless clearing, so the log holds only what the failed save writes.
    const test::LogCapture log;
    model.apiKeyChanged("s3cret");
    // The keyring's own error goes to the log, never into the message.
    EXPECT_EQ(model.keyStorageError(), kKeyringMessage);
    EXPECT_THAT(log.text(), testing::HasSubstr("The keyring is locked."));
    // The failed key must not undo the address that was saved before it.
    EXPECT_EQ(AppSettings::inkrelayHostname(), server.http().url());
}

TEST_F(InkrelaySettingsModelTest, RefusedKeyIsReportedUntilOneIsStored) {
    platform::SecretStore::setShared(std::make_unique<test::LockedSecretStore>());
    InkrelaySettingsModel model;
    model.apiKeyChanged(PlotServer::kAPIKey);
    // The model keeps the typed key in memory, so the test succeeds although the key could not be
    // stored.
    EXPECT_EQ(tested(model).kind, State::Kind::success);
    // A successful connection test does not clear the storage error; only a successful save does.
    EXPECT_EQ(model.keyStorageError(), kKeyringMessage);

    platform::SecretStore::setShared(std::make_unique<platform::InMemorySecretStore>());
    // The same key again, now with a store that works: an unchanged value must still be saved, or
    // the error would stay.
    model.apiKeyChanged(PlotServer::kAPIKey);
    EXPECT_EQ(model.keyStorageError(), std::nullopt);
}

TEST_F(InkrelaySettingsModelTest, ClosingFetchesSpeedsOnlyAfterAnEdit) {
    // No edit was made, so this must send nothing; the count of two requests below belongs to the
    // two edited models.
    InkrelaySettingsModel().refreshSpeedDefaultsIfNeeded();
    // Without a key too, for a server that needs none; this one refuses it and the keyed answer counts.
    for (const char* key : {"", PlotServer::kAPIKey}) {
        InkrelaySettingsModel model;
        model.apiKeyChanged(key);
        model.refreshSpeedDefaultsIfNeeded();
        test::settle();
    }
    EXPECT_EQ(server.http().requests().size(), 2u);
    // The refused answer for the empty key stored nothing; these speeds come from the second pass.
    EXPECT_EQ(AppSettings::inkrelaySpeedDefaults(), (InkrelaySpeedDefaults{25, 200, 50}));
}

TEST_F(InkrelaySettingsModelTest, FailedRefreshKeepsTheSavedSpeeds) {
    AppSettings::setInkrelaySpeedDefaults({{1, 2, 3}});
    // From here on a settings notice fails the test, so a failed refresh may not even write the
    // old values again.
    const auto connection = AppSettings::appSettingsDidChange().connect([] { ADD_FAILURE(); });
    refreshInkrelaySpeedDefaults(server.http().url(), "wrong");
    // This hostname gives no usable address, so the refresh fails without reaching a server.
    refreshInkrelaySpeedDefaults("my plotter", PlotServer::kAPIKey);
    test::settle();
    EXPECT_EQ(AppSettings::inkrelaySpeedDefaults(), (InkrelaySpeedDefaults{1, 2, 3}));
}

TEST_F(InkrelaySettingsModelTest, AvailabilityFollowsTheSettings) {
    const InkrelayAvailability availability;
    test::settle();
    EXPECT_TRUE(availability.isConfigured().value());

    AppSettings::setInkrelayHostname("");
    // Delivers the change and lets the background work finish, so that nothing for the blank
    // hostname is left when the pool is held below.
    platform::MainQueue::drain();
    platform::TaskPool::shared().waitUntilIdle();
    {
        const test::HeldTaskPool held;
        server.configureApplication();
        platform::MainQueue::drain();
        // The settings are complete again, but the value does not change while the pool is held:
        // it waits for background work and does not block the main thread.
        EXPECT_FALSE(availability.isConfigured().value());
    }
    // The hold ended with the block, so the check can now run and its result arrive.
    test::settle();
    EXPECT_TRUE(availability.isConfigured().value());
}

}  // namespace
}  // namespace penloom
