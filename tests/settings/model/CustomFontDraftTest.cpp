/*
 * Runs the draft behind adding or editing a custom stroke font against real files on disk. A
 * picked file is parsed at once, and the outcome decides whether the draft can be saved. Only
 * save() copies the file into the fonts folder; it returns the font record, together with the name
 * of a file it replaces. An editing draft starts from a stored record and reads that record's file
 * through loadExistingFont().
 */
#include "Penloom/settings/model/CustomFontDraft.h"

#include "platform/system/Directories.h"
#include "platform/system/Files.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

namespace fs = std::filesystem;
using namespace testing;

const std::string kFont = R"(<svg><font horiz-adv-x="50"><font-face units-per-em="100" ascent="80" descent="-20"/>)"
                          R"(<glyph unicode="a" horiz-adv-x="40" d="M0 0 H40 V50"/></font></svg>)";
const CustomStrokeFont kStored{*platform::Uuid::parse("3A1B2C3D-0000-4000-8000-00000000ABCD"), "Mine",
                               StrokeFontCategory::hand, "mine.svg"};

fs::path outsideFile(const std::string& name, const std::string& bytes) {
    const fs::path path = platform::Directories::support().parent_path() / name;
    platform::writeFileAtomically(path, bytes);
    return path;
}

TEST(CustomFontDraftTest, AddingNeedsANameAndAFileThatParses) {
    CustomFontDraft draft({platform::Uuid::random(), "New", StrokeFontCategory::custom, ""}, false);
    EXPECT_EQ(draft.pickedFileLabel(), "No file chosen");
    EXPECT_FALSE(draft.canSave());

    // The same draft goes on to the bad files below, so each of them must also drop the font
    // parsed here; a leftover would keep canSave() true.
    draft.pickFile(outsideFile("good.svg", kFont));
    ASSERT_TRUE(draft.canSave());
    EXPECT_EQ(draft.pickedFileLabel(), "good.svg");

    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case bad[] = {{"empty.svg", ""}, {"plain.svg", "<svg><path d='M0 0'/></svg>"}, {"broken.svg", "<svg><font"}};
    for (const Case& c : bad) {
        SCOPED_TRACE(c.name);
        draft.pickFile(outsideFile(c.name, c.bytes));
        EXPECT_FALSE(draft.canSave());
        EXPECT_EQ(draft.parsedFont(), std::nullopt);
        EXPECT_THAT(draft.parseError(), Optional(StartsWith("The file is not a usable SVG font.")));
        EXPECT_EQ(draft.save(), std::nullopt);
    }
    draft.pickFile("/nonexistent/font.svg");
    EXPECT_TRUE(draft.parseError().has_value());
    EXPECT_FALSE(fs::exists(*CustomStrokeFont::fontsDirectory() / "broken.svg"));  // nothing copied before Save
}

TEST(CustomFontDraftTest, EditingKeepsTheFileOrNamesTheReplacedOne) {
    platform::writeFileAtomically(*CustomStrokeFont::fontsDirectory() / "mine.svg", kFont);
    CustomFontDraft keep(kStored, true);
    keep.loadExistingFont();
    EXPECT_TRUE(keep.parsedFont().has_value());
    keep.name = "\u00A0 Renamed \n";  // a no-break space is trimmed as well
    // The empty second member says that no file was replaced: the draft never picked one, so
    // "mine.svg" stays in use.
    EXPECT_EQ(keep.save(),
              (CustomFontDraft::Result{{kStored.id, "Renamed", StrokeFontCategory::hand, "mine.svg"}, {}}));

    CustomFontDraft replace(kStored, true);
    replace.pickFile(outsideFile("mine.svg", kFont));  // the folder holds that name: the copy gets another
    const auto result = replace.save();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->font.fileName, "mine 2.svg");
    // The old name is reported beside the new one, and the old file is still the caller's to
    // remove.
    EXPECT_EQ(result->replacedFileName, "mine.svg");
    EXPECT_TRUE(fs::exists(*CustomStrokeFont::fontsDirectory() / "mine 2.svg"));
}

TEST(CustomFontDraftTest, StoredNamesThatLeaveTheFolderAreNotRead) {
    outsideFile("escape.svg", kFont);
    // The empty name and "." lead to the folder itself, ".." to its parent, and the last one to a
    // file outside it. Each leaves the draft without a font.
    for (const char* name : {"", ".", "..", "../escape.svg"}) {
        SCOPED_TRACE(name);
        CustomFontDraft draft({kStored.id, "Bad", StrokeFontCategory::custom, name}, true);
        draft.loadExistingFont();
        EXPECT_EQ(draft.parsedFont(), std::nullopt);
    }
}

}  // namespace
}  // namespace penloom
