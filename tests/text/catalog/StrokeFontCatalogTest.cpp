/*
 * Checks which stroke fonts are offered, in which groups, and which one is the default, given the
 * custom fonts, the disabled ones and the saved choice. Some tests pass these three straight to
 * the StrokeFontCatalog constructor, others go through StrokeFontSettings or raw UserDefaults
 * values and read them back with fromSettings. The latter share the standard defaults, and the
 * test without settings holds only while nothing is stored there. Stored JSON is pinned to the
 * letter, and what cannot be decoded falls back to the state without settings.
 */
#include "Penloom/text/catalog/StrokeFontCatalog.h"

#include "Penloom/text/catalog/StrokeFontSettings.h"
#include "platform/system/UserDefaults.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using platform::decodeJson;
using platform::JsonValue;
using platform::UserDefaults;
using Category = StrokeFontCategory;
using namespace testing;

const auto kReadability = StrokeFontIdentifier::bundled(BundledStrokeFont::emsReadability);
const auto kOutline = StrokeFontIdentifier::bundled(BundledStrokeFont::penloomOutline);
const CustomStrokeFont kMine{*platform::Uuid::parse("0A1B2C3D-0000-4000-8000-00000000ABCD"), "Mine", Category::script,
                             "mine.svg"};
// Has to stay below kMine: globals of one file are initialised from top to bottom, and this one
// reads kMine.id.
const auto kMineIdentifier = StrokeFontIdentifier::custom(kMine.id);

auto groupOf(Category category, std::size_t size) {
    return FieldsAre(category, SizeIs(size));
}

// Serves as the set of disabled fonts, to build catalogs in which no shipped font is enabled.
std::set<StrokeFontIdentifier> shippedFonts() {
    std::set<StrokeFontIdentifier> identifiers;
    for (const BundledStrokeFont font : platform::allCases<BundledStrokeFont>())
        identifiers.insert(StrokeFontIdentifier::bundled(font));
    return identifiers;
}

TEST(StrokeFontCatalogTest, WithoutSettingsAllShippedFontsAreOffered) {
    const auto catalog = StrokeFontCatalog::fromSettings();
    // The five groups add up to 22 fonts, the number that the test of unreadable settings counts
    // again.
    EXPECT_THAT(catalog.enabledEntriesByCategory(),
                ElementsAre(groupOf(Category::sans, 6), groupOf(Category::serif, 3), groupOf(Category::script, 5),
                            groupOf(Category::display, 4), groupOf(Category::hand, 4)));
    // The default is not simply the first font: kOutline heads the list of shipped fonts, yet
    // kReadability is chosen when nothing is saved.
    EXPECT_EQ(catalog.defaultEntry(), (StrokeFontEntry{kReadability, "EMS Readability", Category::sans, true}));
    for (const StrokeFontEntry& entry : catalog.bundled)
        EXPECT_THAT(entry.name, Not(StartsWith("Pattern.")));
    for (const Category category : platform::allCases<Category>())
        EXPECT_THAT(displayName(category), Not(StartsWith("Pattern.")));
}

TEST(StrokeFontCatalogTest, CustomFontsFollowTheShippedOnesOfTheirCategory) {
    const StrokeFontCatalog catalog({kMine}, shippedFonts(), kReadability);
    const StrokeFontEntry mine{kMineIdentifier, "Mine", Category::script, true};

    // Categories without an enabled font are left out, so just one of the five remains.
    EXPECT_THAT(catalog.enabledEntriesByCategory(), ElementsAre(FieldsAre(Category::script, ElementsAre(mine))));
    // The full listing keeps disabled fonts, so script is still third, after sans and serif, with
    // its 5 shipped fonts and the custom one behind them.
    const auto scripts = catalog.entriesByCategory().at(2).entries;
    ASSERT_THAT(scripts, SizeIs(6));
    EXPECT_EQ(scripts.front().identifier.bundledFont(), BundledStrokeFont::hersheyScript1);
    EXPECT_FALSE(scripts.front().isEnabled);
    EXPECT_EQ(scripts.back(), mine);
}

TEST(StrokeFontCatalogTest, ADefaultThatCannotBeUsedGivesWayToTheFirstEnabledFont) {
    // In turn: a saved default that is usable, one whose custom font is gone, one that is
    // disabled, and a catalog with nothing enabled, which has no default at all.
    EXPECT_EQ(StrokeFontCatalog({kMine}, {}, kMineIdentifier).defaultEntry()->identifier, kMineIdentifier);
    EXPECT_EQ(StrokeFontCatalog({}, {}, kMineIdentifier).defaultEntry()->identifier, kOutline);
    EXPECT_EQ(StrokeFontCatalog({}, {kReadability}, kReadability).defaultEntry()->identifier, kOutline);
    EXPECT_EQ(StrokeFontCatalog({}, shippedFonts(), kReadability).defaultEntry(), std::nullopt);
}

TEST(StrokeFontCatalogTest, SettingsKeepTheirStoredForm) {
    StrokeFontSettings::setCustomStrokeFonts({kMine});
    StrokeFontSettings::setDisabledStrokeFonts({kOutline});
    StrokeFontSettings::setDefaultStrokeFontIdentifier(kMineIdentifier);

    // dump gives one exact text, with keys in alphabetical order and the UUID in capitals. A
    // change to a key or spelling here would leave settings that users have already saved
    // unreadable.
    const auto stored = [](const char* key) { return UserDefaults::standard().get<JsonValue>(key).value().dump(); };
    EXPECT_EQ(stored("app.customStrokeFonts"),
              R"([{"category":"script","fileName":"mine.svg","id":"0A1B2C3D-0000-4000-8000-00000000ABCD",)"
              R"("name":"Mine"}])");
    EXPECT_EQ(stored("app.disabledStrokeFonts"), R"([{"kind":"bundled","value":"penloomOutline"}])");
    EXPECT_EQ(stored("app.defaultStrokeFontIdentifier"),
              R"({"kind":"custom","value":"0A1B2C3D-0000-4000-8000-00000000ABCD"})");

    // Reads the same values back: kOutline, the first shipped font, is now disabled, and the
    // custom font is the default.
    const auto catalog = StrokeFontCatalog::fromSettings();
    EXPECT_FALSE(catalog.bundled.front().isEnabled);
    EXPECT_EQ(catalog.defaultEntry()->name, "Mine");
}

TEST(StrokeFontCatalogTest, UnreadableSettingsCountAsAbsent) {
    UserDefaults& defaults = UserDefaults::standard();
    // One entry without a file name spoils the whole list: the intact kMine beside it is dropped
    // too, or 23 fonts would be enabled below.
    defaults.set("app.customStrokeFonts", JsonValue::array().append(kMine).append(kMine.toJson().remove("fileName")));
    // A bare string where a list belongs disables nothing, not even the font it names.
    defaults.set("app.disabledStrokeFonts", "penloomOutline");
    defaults.set("app.defaultStrokeFontIdentifier", kOutline.toJson().set("value", "comic"));

    const auto catalog = StrokeFontCatalog::fromSettings();
    EXPECT_THAT(catalog.enabledEntries(), SizeIs(22));
    EXPECT_EQ(catalog.savedDefaultIdentifier, kReadability);
}

TEST(StrokeFontCatalogTest, IdentifiersDecodeStrictly) {
    const auto decode = decodeJson<StrokeFontIdentifier>;
    // The UUID may be in lower case; it is compared by value, not by spelling.
    EXPECT_EQ(decode(R"({"kind":"custom","value":"0a1b2c3d-0000-4000-8000-00000000abcd"})"), kMineIdentifier);
    EXPECT_THAT([&] { (void)decode(R"({"kind":"bundled","value":"EMSTech"})"); },
                ThrowsMessage<platform::JsonError>(StrEq("Unknown bundled font: EMSTech")));
    // An unknown kind, a custom font whose value is no UUID, and a missing kind.
    for (const char* text :
         {R"({"kind":"system","value":"emsTech"})", R"({"kind":"custom","value":"emsTech"})", R"({"value":"emsTech"})"})
        EXPECT_THROW((void)decode(text), platform::JsonError) << text;
}

}  // namespace
}  // namespace penloom
