/*
 * Checks how a text is found for a key, how its placeholders are filled and which languages are
 * preferred. The catalog tests write small JSON tables into a temporary folder and build a catalog
 * on it, while the formatting tests use the texts shipped with the program. The locale override is
 * shared state outside the fixture, so the fixture clears it after each test.
 */
#include "Penloom/foundation/Localization.h"

#include "OrvaneCore/utilities/StringCatalog.h"
#include "platform/json/JsonReader.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedEnvironment.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using orvane::fillPlaceholders;
using orvane::Locale;
using orvane::StringCatalog;

class LocalizationTest : public testing::Test {
protected:
    LocalizationTest() {
        addTable("en", R"({"open": "Open", "save": "Save", "quit": "Quit"})");
        addTable("de", R"({"open": "Öffnen", "save": "Sichern"})");
        addTable("nl_NL", R"({"open": "Openen"})");
    }
    // Without this reset, a locale set by one test would still apply in the tests that run after
    // it.
    ~LocalizationTest() override { setLocalizationLocale(std::nullopt); }

    // A second call for the same language replaces its table, which lets a test swap out one that
    // the constructor wrote.
    void addTable(const std::string& language, std::string_view json) {
        platform::createDirectories(folder.path() / "l10n");
        platform::writeFileAtomically(folder.path() / "l10n" / (language + ".json"), json);
    }
    StringCatalog catalogFor(const std::vector<std::string>& languages) const {
        return {platform::Bundle(folder.path()), languages};
    }

    platform::TemporaryDirectory folder;
};

TEST_F(LocalizationTest, FallsBackToEnglishAndThenToTheKey) {
    struct Case {
        const char* key;
        std::optional<Locale> locale;
        const char* text;
    };
    // With no override the list is tried in order: fr_FR has no table, de_AT is served by "de",
    // and that one has "open". "quit" is missing there and comes from English. The Dutch override
    // lacks "save" and goes straight to the English "Save", not to the German "Sichern".
    const Case cases[] = {
        {"open", {}, "Öffnen"},
        {"quit", {}, "Quit"},
        {"nowhere", {}, "nowhere"},
        {"open", Locale::dutch(), "Openen"},
        {"save", Locale::dutch(), "Save"},     // An override that has a table bypasses the current language.
        {"save", Locale{"fr_FR"}, "Sichern"},  // One that has none is ignored.
    };
    const StringCatalog catalog = catalogFor({"fr_FR", "de_AT", "nl_NL"});
    for (const Case& c : cases)
        EXPECT_EQ(catalog.string(c.key, c.locale), c.text);
    // A lookup in one named language does not fall back to English: a table without the key gives
    // the key itself, and a language without a table gives nullopt.
    EXPECT_EQ(catalog.stringInLanguage("quit", "de"), "quit");
    EXPECT_EQ(catalog.stringInLanguage("quit", "fr"), std::nullopt);
}

TEST_F(LocalizationTest, ADamagedTableIsReportedAndSkipped) {
    const test::LogCapture log;
    // The JSON is well formed, but a number in place of a text is enough to make the table count
    // as damaged.
    addTable("de", R"({"open": 1})");
    EXPECT_EQ(catalogFor({"de"}).string("open", std::nullopt), "Open");
    EXPECT_THAT(log.text(), testing::HasSubstr("l10n/de.json"));
}

TEST_F(LocalizationTest, IsCJKOnlyWhenSuchATableIsShown) {
    addTable("zh_CN", "{}");
    // What counts is the table found, not the language asked for: an empty zh_CN table is enough,
    // while ja_JP has none here.
    EXPECT_TRUE(catalogFor({"zh_CN"}).isCJK());
    EXPECT_FALSE(catalogFor({"ja_JP"}).isCJK());
    EXPECT_FALSE(catalogFor({}).isCJK());
}

TEST_F(LocalizationTest, LanguagesComeFromTheEnvironment) {
    const test::ScopedEnvironment languages("LANGUAGE", "fy::nl_BE"), all("LC_ALL", ""),
        messages("LC_MESSAGES", "de_DE.UTF-8@euro");
    // The entries of LANGUAGE come first, in their order. The encoding and modifier are cut from
    // the last one, so "de_DE.UTF-8@euro" becomes "de_DE".
    EXPECT_THAT(Locale::preferredLanguages(), testing::ElementsAre("fy", "nl_BE", "de_DE"));
}

TEST_F(LocalizationTest, FormatsShippedTextsAndMissingKeysAlike) {
    EXPECT_EQ(localizedFormat("About.Version.label%@%lld", "1.2", 34), "Version 1.2 (34)");
    // A key without a text serves as its own format, so its placeholders are still filled;
    // arguments without a placeholder are dropped.
    EXPECT_EQ(localizedFormat("No.Such.key%@%lld", std::string("a"), 5), "No.Such.keya5");
    EXPECT_EQ(localizedFormat("No.Such.key", 1, 2), "No.Such.key");
}

TEST_F(LocalizationTest, DecimalFormatUsesTheNotationOfTheOverride) {
    setLocalizationLocale(Locale::posix());
    // At most three decimals are shown and trailing zeros are left off: 0.12349 gives "0.123" and
    // 1.0 gives "1".
    for (const auto& [number, text] : {std::pair{0.5, "0.5"}, {0.025, "0.025"}, {1.0, "1"}, {0.12349, "0.123"}})
        EXPECT_EQ(localizedDecimalFormat("%@", number), text);
    setLocalizationLocale(Locale::dutch());
    EXPECT_EQ(localizedDecimalFormat("Settings.General.resolutionOptionFine%@", 0.1), "Fine (0,1 mm)");
}

TEST_F(LocalizationTest, EveryShippedTextShowsAllArgumentsOfItsKey) {
    const auto table = platform::JsonValue::parse(platform::Bundle::main().read("l10n/en.json"));
    const std::initializer_list<orvane::FormatArgument> marks{"<0>", "<1>", "<2>", "<3>", "<4>", "<5>"};
    for (const auto& [key, text] : platform::JsonReader(table).members()) {
        const std::string filled = fillPlaceholders(text.as<std::string>(), marks);
        // The number of percent signs in the key tells how many arguments it takes: a key with two
        // must have a text that shows both <0> and <1>, in either order. `marks` holds six, so a
        // key with more would fail here.
        for (int i = 0; i < std::ranges::count(key, '%'); ++i)
            EXPECT_THAT(filled, testing::HasSubstr("<" + std::to_string(i) + ">")) << key;
    }
}

}  // namespace
}  // namespace penloom
