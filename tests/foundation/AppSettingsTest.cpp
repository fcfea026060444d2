/*
 * Checks the settings from both ends: values go in through the AppSettings setters and are read
 * raw from the user defaults, or are planted raw and read through the getters. A setter stores
 * first and then announces through appSettingsDidChange. The API key takes another path, into the
 * SecretStore. The first test relies on starting with nothing stored.
 */
#include "Penloom/foundation/AppSettings.h"

#include "platform/system/Directories.h"
#include "platform/system/SecretStore.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LockedSecretStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnvironment.h"

#include <gmock/gmock.h>

#include <cmath>

namespace penloom {
namespace {

using Key = AppSettings::Key;

// Direct access to the store behind AppSettings, used to plant values no setter would write and to
// see what a setter really stored.
platform::UserDefaults& defaults() {
    return platform::UserDefaults::standard();
}

void expectBuiltInDefaults() {
    EXPECT_EQ(AppSettings::exportResolutionMM(), 0.05);
    EXPECT_EQ(AppSettings::defaultPageColor(), "#FFFFFF");
    EXPECT_EQ(AppSettings::defaultStrokeWidthMM(), 0.5);
    EXPECT_EQ(AppSettings::defaultStrokeColor(), "#1A1A1AFF");
    EXPECT_EQ(AppSettings::defaultFontHeightMM(), 12);
    EXPECT_TRUE(AppSettings::welcomeWindowShowOnLaunch());
    EXPECT_EQ(AppSettings::inkrelayHostname(), "");
    EXPECT_EQ(AppSettings::inkrelayAPIKey(), std::nullopt);
    EXPECT_EQ(AppSettings::inkrelaySpeedDefaults(), std::nullopt);
}

TEST(AppSettingsTest, AbsentAndIllTypedValuesReadAsTheDefaults) {
    expectBuiltInDefaults();
    // A JSON object is the wrong type for the settings checked here, so the getters must treat it
    // like an absent value and not fail on it.
    for (const Key key : platform::allCases<Key>())
        defaults().set(defaultsKey(key), platform::JsonValue::object());
    expectBuiltInDefaults();
}

TEST(AppSettingsTest, EachSetterStoresUnderItsKeyAndAnnouncesOnce) {
    // The stored names are written out and not taken from defaultsKey(), so renaming a key, which
    // would orphan values already saved, fails here.
    const std::tuple<const char*, std::function<void()>, platform::JsonValue> cases[] = {
        {"app.exportResolutionMM", [] { AppSettings::setExportResolutionMM(0.25); }, 0.25},
        {"app.defaultPageColor", [] { AppSettings::setDefaultPageColor("#eee"); }, "#eee"},
        {"app.defaultStrokeWidthMM", [] { AppSettings::setDefaultStrokeWidthMM(0.3); }, 0.3},
        {"app.defaultStrokeColor", [] { AppSettings::setDefaultStrokeColor("#FF0000FF"); }, "#FF0000FF"},
        {"app.defaultFontHeightMM", [] { AppSettings::setDefaultFontHeightMM(8.5); }, 8.5},
        {"app.displayUnit", [] { AppSettings::setDisplayUnit(LengthUnit::centimeters); }, "cm"},
        {"app.welcomeWindowShowOnLaunch", [] { AppSettings::setWelcomeWindowShowOnLaunch(false); }, false},
        {"app.inkrelayHostname", [] { AppSettings::setInkrelayHostname(" plotter "); }, " plotter "},
        {"app.inkrelaySpeedPenupDefault",
         [] {
             // One call stores three speeds under separate keys. The second, 75, is the one
             // expected under the pen-up key, and the three writes together may announce just
             // once.
             AppSettings::setInkrelaySpeedDefaults({{25, 75, 50}});
         },
         75},
        {"app.lastUsedPattern", [] { AppSettings::setValue(Key::lastUsedPattern, "maze"); }, "maze"},
    };
    for (const auto& [key, set, stored] : cases) {
        SCOPED_TRACE(key);
        int announcements = 0;
        const auto connection = AppSettings::appSettingsDidChange().connect([&] {
            // Looking up the value inside the slot proves the order: a listener that reads the
            // setting on this signal already gets the new value.
            ++announcements;
            EXPECT_EQ(defaults().get<platform::JsonValue>(key), stored);
        });
        set();
        set();
        // Two calls with the same value give two announcements; an unchanged value isn't filtered
        // out.
        EXPECT_EQ(announcements, 2);
    }
}

TEST(AppSettingsTest, ZeroAndFalseAreValuesExceptAsAResolution) {
    AppSettings::setDefaultStrokeWidthMM(0);
    AppSettings::setWelcomeWindowShowOnLaunch(false);
    // A resolution of zero reads back as the default 0.05, whereas a stroke width of zero is kept.
    AppSettings::setExportResolutionMM(0);
    EXPECT_EQ(AppSettings::defaultStrokeWidthMM(), 0);
    EXPECT_FALSE(AppSettings::welcomeWindowShowOnLaunch());
    EXPECT_EQ(AppSettings::exportResolutionMM(), 0.05);
}

TEST(AppSettingsTest, AValueThatCannotBeWrittenKeepsTheStoredOne) {
    const test::LogCapture log;
    AppSettings::setValue(Key::customPaperSizes, std::vector{100.0});
    // JSON has no form for NaN, so the whole list is refused, not just its second element. The
    // earlier list survives and the log names the key.
    AppSettings::setValue(Key::customPaperSizes, std::vector{100.0, std::nan("")});
    EXPECT_EQ(AppSettings::value<std::vector<double>>(Key::customPaperSizes), std::vector{100.0});
    EXPECT_THAT(log.text(), testing::HasSubstr("app.customPaperSizes"));
}

TEST(AppSettingsTest, InstallIdIsMadeOnce) {
    const std::string id = AppSettings::installId();
    // Parsing and printing again must give the same text, so the id is a valid UUID in the form
    // Uuid itself writes.
    EXPECT_EQ(platform::Uuid::parse(id).value().toString(), id);
    EXPECT_EQ(AppSettings::installId(), id);
    EXPECT_EQ(defaults().get<std::string>("app.installId"), id);
}

TEST(AppSettingsTest, DisplayUnitFollowsTheLocaleUntilOneIsChosen) {
    using enum LengthUnit;
    for (const auto& [locale, unit] : {std::pair{"en_US.UTF-8", inches},
                                       {"en_GB.UTF-8", millimeters},
                                       {"de_DE", millimeters},
                                       {"C.UTF-8", millimeters}}) {
        SCOPED_TRACE(locale);
        // LC_ALL takes precedence over LC_MEASUREMENT, so it is overridden too; otherwise the
        // machine running the test could decide the unit.
        const test::ScopedEnvironment all("LC_ALL", ""), measurement("LC_MEASUREMENT", locale);
        // Unit names are case-sensitive: "MM" isn't recognized and counts as no choice, so en_US
        // still gives inches. The valid "cm" below wins over every locale in the list.
        defaults().set("app.displayUnit", "MM");
        EXPECT_EQ(AppSettings::displayUnit(), unit);
        defaults().set("app.displayUnit", "cm");
        EXPECT_EQ(AppSettings::displayUnit(), centimeters);
    }
}

TEST(AppSettingsTest, SpeedDefaultsExistOnlyTogether) {
    // Zero is a real value for the third speed and must not be mistaken for a missing one.
    AppSettings::setInkrelaySpeedDefaults({{25, 75, 0}});
    EXPECT_EQ(AppSettings::inkrelaySpeedDefaults(), (InkrelaySpeedDefaults{25, 75, 0}));
    // With one of the three gone the getter returns nothing at all, so callers never see a
    // half-filled set.
    defaults().remove("app.inkrelayAccelerationDefault");
    EXPECT_EQ(AppSettings::inkrelaySpeedDefaults(), std::nullopt);
    AppSettings::setInkrelaySpeedDefaults(std::nullopt);
    // Asks the store directly, because the getter would return nullopt even if this key had been
    // left behind.
    EXPECT_EQ(defaults().get<int>("app.inkrelaySpeedPendownDefault"), std::nullopt);
}

TEST(AppSettingsTest, APIKeyLivesOnlyInTheSecretStore) {
    int announcements = 0;
    const auto connection = AppSettings::appSettingsDidChange().connect([&] { ++announcements; });
    AppSettings::setInkrelayAPIKey("s3cret");
    AppSettings::setInkrelayHostname("plotter");
    EXPECT_EQ(AppSettings::inkrelayAPIKey(), "s3cret");
    for (const auto& file : std::filesystem::directory_iterator(platform::Directories::config()))
        EXPECT_THAT(test::contentsOf(file), testing::Not(testing::HasSubstr("s3cret")));

    AppSettings::setInkrelayAPIKey("");
    EXPECT_EQ(platform::SecretStore::shared().get("app.inkrelayAPIKey"), std::nullopt);
    // One announcement for each of the three setter calls: key, host name, key again. A change in
    // the secret store is announced like any other setting.
    EXPECT_EQ(announcements, 3);
}

TEST(AppSettingsTest, ALockedSecretStoreReadsAsNoKeyAndFailsToSave) {
    platform::SecretStore::setShared(std::make_unique<test::LockedSecretStore>());
    const test::LogCapture log;
    // Reading hides the failure and reports no key, but saving throws, so the caller learns that
    // the key wasn't kept.
    EXPECT_EQ(AppSettings::inkrelayAPIKey(), std::nullopt);
    EXPECT_THROW(AppSettings::setInkrelayAPIKey("s3cret"), platform::Error);
}

}  // namespace
}  // namespace penloom
