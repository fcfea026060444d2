/*
 * Covers the font section of the output settings: switching fonts and groups on or off, keeping a
 * usable default, and adding, editing and deleting custom fonts. FontOptions writes its changes
 * through StrokeFontSettings, and the tests read them back there or through a new catalog. Saving
 * and deleting custom fonts also touches the fonts folder and a font cache, either one handed to
 * FontOptions or the one the loader uses. The checks therefore follow settings, files and cached
 * fonts together.
 */
#include "Penloom/settings/model/FontOptions.h"

#include "Penloom/foundation/AppSettings.h"
#include "Penloom/settings/model/OutputOptions.h"
#include "Penloom/text/catalog/StrokeFontSettings.h"
#include "Penloom/text/fonts/FontCache.h"
#include "Penloom/text/fonts/StrokeFontLoader.h"
#include "platform/system/Files.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace penloom {
namespace {

using namespace testing;
namespace fs = std::filesystem;
using Category = StrokeFontCategory;

const auto kReadability = StrokeFontIdentifier::bundled(BundledStrokeFont::emsReadability);
const auto kOutline = StrokeFontIdentifier::bundled(BundledStrokeFont::penloomOutline);
const CustomStrokeFont kMine{*platform::Uuid::parse("0A1B2C3D-0000-4000-8000-00000000ABCD"), "Mine", Category::serif,
                             "mine.svg"};
const auto kMineIdentifier = StrokeFontIdentifier::custom(kMine.id);

// Builds a new catalog on each call. Entries are snapshots of the settings, so the tests call this
// again after a toggle instead of reusing an earlier list. A category without a group gives an
// empty list.
std::vector<StrokeFontEntry> groupOf(Category category) {
    for (auto& group : OutputOptions::fontCatalog().entriesByCategory())
        if (group.category == category)
            return group.entries;
    return {};
}

// The content is no usable font, which is enough where a test only asks whether the file still
// exists.
fs::path fontFile(const std::string& name) {
    const fs::path path = *CustomStrokeFont::fontsDirectory() / name;
    platform::writeFileAtomically(path, "<svg/>");
    return path;
}

TEST(FontOptionsTest, GroupSwitchAndTheDefaultFollowingIt) {
    const FontOptions options;
    options.toggleFont(groupOf(Category::sans)[2]);
    ASSERT_EQ(groupState(groupOf(Category::sans)), TristateState::mixed);

    // The second argument is the state the group has now, not the one wanted: mixed and off switch
    // every font on, on switches every font off.
    options.toggleFontGroup(groupOf(Category::sans), TristateState::mixed);
    EXPECT_EQ(groupState(groupOf(Category::sans)), TristateState::on);
    options.toggleFontGroup(groupOf(Category::sans), TristateState::on);
    EXPECT_EQ(groupState(groupOf(Category::sans)), TristateState::off);
    // emsReadability is sans: the default moves to the first enabled font in case order.
    EXPECT_EQ(StrokeFontSettings::defaultStrokeFontIdentifier(),
              StrokeFontIdentifier::bundled(BundledStrokeFont::hersheySerifMed));

    options.toggleFontGroup(groupOf(Category::sans), TristateState::off);  // enabling never moves the default
    EXPECT_EQ(StrokeFontSettings::defaultStrokeFontIdentifier(),
              StrokeFontIdentifier::bundled(BundledStrokeFont::hersheySerifMed));
}

TEST(FontOptionsTest, EveryFontOffKeepsTheDefaultAndDisablesDone) {
    const FontOptions options;
    // The groups come from a catalog taken before the first toggle, when every font was on, so
    // passing on is right for each of them.
    for (const auto& group : OutputOptions::fontCatalog().entriesByCategory())
        options.toggleFontGroup(group.entries, TristateState::on);
    // The default moved on with each group until the hand group, the last, left nothing to move to.
    EXPECT_EQ(StrokeFontSettings::defaultStrokeFontIdentifier(),
              StrokeFontIdentifier::bundled(BundledStrokeFont::emsCasualHand));
    // With no font enabled the selection falls back to emsReadability, although the stored default
    // is still emsCasualHand. The stored value and the selection shown are separate things.
    EXPECT_EQ(FontOptions::defaultFontSelection(), kReadability);
    EXPECT_FALSE(OutputOptions::isDoneEnabled());
}

TEST(FontOptionsTest, RowClicksToggleOnlyShippedFonts) {
    const FontOptions options;
    options.saveCustomFont(kMine, std::nullopt);
    const auto serif = groupOf(Category::serif);
    ASSERT_EQ(serif.back().identifier, kMineIdentifier);  // after the shipped serif fonts
    options.fontRowTapped(serif.back());
    options.fontRowTapped(serif.front());
    // Both rows were tapped, but the custom one stayed enabled.
    EXPECT_THAT(StrokeFontSettings::disabledStrokeFonts(), ElementsAre(serif.front().identifier));
}

TEST(FontOptionsTest, NewNamesSkipTakenNumbers) {
    EXPECT_EQ(FontOptions::newCustomFontName(), "Custom Font 1");
    StrokeFontSettings::setCustomStrokeFonts({{platform::Uuid::random(), "Custom Font 2", Category::custom, "a.svg"}});
    // Number 1 is free, yet the name goes on to 3: a gap below the taken number is not filled.
    EXPECT_EQ(FontOptions::newCustomFontName(), "Custom Font 3");
    const auto draft = FontOptions::addCustomFontDraft();
    EXPECT_FALSE(draft.isEditing);
    EXPECT_EQ(draft.font.category, Category::custom);
    EXPECT_EQ(draft.font.fileName, "");
    // Only a stored custom font can be edited. A bundled font gives no draft, and neither does
    // kMine, which this test has not saved.
    EXPECT_EQ(FontOptions::editCustomFontDraft(kReadability), std::nullopt);
    EXPECT_EQ(FontOptions::editCustomFontDraft(kMineIdentifier), std::nullopt);
}

TEST(FontOptionsTest, SavingANewFileDeletesTheOldOneAndForgetsTheCache) {
    FontCache cache;
    const FontOptions options(&cache);
    options.saveCustomFont(kMine, std::nullopt);
    // The cache goes by identifier, not by file name. The edit below keeps the identifier, so this
    // entry would go on being found unless saving removes it.
    cache.store(std::make_shared<StrokeFont>(), kMineIdentifier);
    const fs::path old = fontFile("mine.svg");
    fontFile("new.svg");

    CustomStrokeFont edited = FontOptions::editCustomFontDraft(kMineIdentifier)->font;
    edited.fileName = "new.svg";
    // The second argument names the file that the edit replaced. It is deleted because the saved
    // record now uses another one.
    options.saveCustomFont(edited, "mine.svg");
    EXPECT_FALSE(fs::exists(old));
    EXPECT_EQ(cache.font(kMineIdentifier), nullptr);
    EXPECT_THAT(StrokeFontSettings::customStrokeFonts(), ElementsAre(edited));

    options.saveCustomFont(edited, "new.svg");  // the same name: the font's own file stays
    EXPECT_TRUE(fs::exists(*edited.fileLocation()));
}

TEST(FontOptionsTest, WithoutACacheOfItsOwnTheLoadersFontsAreForgotten) {
    // The advance tells the two fonts apart after loading, since the loader exposes it as
    // defaultAdvance.
    const auto font = [](double advance) {
        return "<svg><font horiz-adv-x=\"" + std::to_string(advance) +
               "\"><font-face units-per-em=\"100\" ascent=\"80\" descent=\"-20\"/></font></svg>";
    };
    platform::writeFileAtomically(*CustomStrokeFont::fontsDirectory() / "mine.svg", font(40));
    const FontOptions options;
    options.saveCustomFont(kMine, std::nullopt);
    // This load leaves the font with advance 40 in the loader's cache. Without forgetting it on
    // save, the load after the edit would still give 40 instead of 70.
    ASSERT_NE(StrokeFontLoader::load(kMineIdentifier), nullptr);
    EXPECT_EQ(StrokeFontLoader::load(kMineIdentifier)->defaultAdvance, 40);

    platform::writeFileAtomically(*CustomStrokeFont::fontsDirectory() / "other.svg", font(70));
    CustomStrokeFont edited = kMine;
    edited.fileName = "other.svg";
    options.saveCustomFont(edited, "mine.svg");
    EXPECT_EQ(StrokeFontLoader::load(kMineIdentifier)->defaultAdvance, 70);

    options.deleteCustomFont(kMineIdentifier);
    // The cached font must go along with the record, or the loader would still hand out a deleted
    // font.
    EXPECT_EQ(StrokeFontLoader::load(kMineIdentifier), nullptr);
}

TEST(FontOptionsTest, NamesFromTheSettingsNeverLeaveTheFontsFolder) {
    const FontOptions options;
    const fs::path folder = *CustomStrokeFont::fontsDirectory();
    const fs::path outside = folder.parent_path() / "keep.svg";
    platform::writeFileAtomically(outside, "<svg/>");
    fontFile("inside.svg");

    // Joining a folder with "/tmp" gives "/tmp" itself, because an absolute path replaces what
    // stands before it, and joining with "" gives the folder. Refusing only ".." would therefore
    // not be enough.
    for (const char* name : {"", ".", "..", "../keep.svg", "/tmp", "a/b"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(CustomStrokeFont::isPlainFileName(name));
        // A name can reach the deletion in two ways: as the replaced file passed to a save, as
        // here, and as the file name of a stored record, which is set up below.
        options.saveCustomFont(kMine, std::string(name));
        options.deleteCustomFont(kMineIdentifier);
        StrokeFontSettings::setCustomStrokeFonts({{kMine.id, "Bad", Category::custom, name}});
        options.deleteCustomFont(kMineIdentifier);
    }
    EXPECT_TRUE(CustomStrokeFont::isPlainFileName("inside.svg"));
    // The surviving file also shows that the folder itself was not removed for "" or ".".
    EXPECT_TRUE(fs::exists(folder / "inside.svg"));
    EXPECT_TRUE(fs::exists(outside));
}

TEST(FontOptionsTest, DeletingTheDefaultClearsItsTraces) {
    FontCache cache;
    const FontOptions options(&cache);
    options.saveCustomFont(kMine, std::nullopt);
    const fs::path file = fontFile("mine.svg");
    StrokeFontSettings::setDefaultStrokeFontIdentifier(kMineIdentifier);
    StrokeFontSettings::setDisabledStrokeFonts({kMineIdentifier, kOutline});
    cache.store(std::make_shared<StrokeFont>(), kMineIdentifier);

    options.deleteCustomFont(kMineIdentifier);
    EXPECT_THAT(StrokeFontSettings::customStrokeFonts(), IsEmpty());
    EXPECT_THAT(StrokeFontSettings::disabledStrokeFonts(), ElementsAre(kOutline));
    // penloomOutline comes first in order but is switched off, so the default moves to the next
    // enabled font, its italic.
    EXPECT_EQ(StrokeFontSettings::defaultStrokeFontIdentifier(),
              StrokeFontIdentifier::bundled(BundledStrokeFont::penloomOutlineItalic));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(cache.font(kMineIdentifier), nullptr);
}

TEST(FontOptionsTest, ResetsRestoreTheirSectionsOnly) {
    const FontOptions options;
    options.saveCustomFont(kMine, std::nullopt);
    StrokeFontSettings::setDisabledStrokeFonts({kMineIdentifier, kOutline, kReadability});
    FontOptions::resetFontList();
    // Resetting the list switches the bundled fonts back on and leaves a custom font as the user
    // set it.
    EXPECT_THAT(StrokeFontSettings::disabledStrokeFonts(), ElementsAre(kMineIdentifier));

    StrokeFontSettings::setDisabledStrokeFonts({kReadability});
    AppSettings::setDefaultFontHeightMM(30);
    FontOptions::resetFontDefaults();
    EXPECT_EQ(StrokeFontSettings::defaultStrokeFontIdentifier(), kReadability);  // stored even while disabled
    // The stored default is disabled, so the selection shows the first enabled font instead,
    // without changing what is stored.
    EXPECT_EQ(FontOptions::defaultFontSelection(), kOutline);
    EXPECT_EQ(AppSettings::defaultFontHeightMM(), 12);
}

}  // namespace
}  // namespace penloom
