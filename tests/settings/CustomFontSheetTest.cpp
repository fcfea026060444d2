/*
 * Drives the dialog for adding or editing a custom stroke font through its own widgets, with the
 * file panel replaced by a function that returns a prepared path. The Sheet helper opens the
 * dialog and records each call of its save callback, while outsideFile supplies the source files.
 * The tests then compare the recorded font, the replaced file name and the fonts folder on disk
 * with what was typed and chosen. Since the callback only records, nothing here updates a stored
 * font list.
 */
#include "Penloom/settings/CustomFontSheet.h"

#include "platform/system/Directories.h"
#include "platform/system/Files.h"
#include "tests/inspector/InspectorTestHelpers.h"
#include "tests/support/WidgetHelpers.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gmock/gmock.h>

namespace penloom {
namespace {

namespace fs = std::filesystem;

// A minimal font that the sheet accepts: ascent 80 and descent -20 together span the 100 units of
// the em, and the single glyph overrides the default advance of 50 with 40.
const std::string kFont = R"(<svg><font horiz-adv-x="50"><font-face units-per-em="100" ascent="80" descent="-20"/>)"
                          R"(<glyph unicode="a" horiz-adv-x="40" d="M0 0 H40 V50"/></font></svg>)";

// Writes beside the support directory, not inside it, so the file stands for one the user picks
// from elsewhere on disk.
fs::path outsideFile(const std::string& name, const std::string& bytes) {
    const fs::path path = platform::Directories::support().parent_path() / name;
    platform::writeFileAtomically(path, bytes);
    return path;
}

struct Saved {
    CustomStrokeFont font;
    std::optional<std::string> replacedFileName;
};

// The callbacks capture this, so a Sheet must stay where it was built. The saved list is declared
// before the dialog and therefore outlives it on destruction.
struct Sheet {
    std::vector<Saved> saved;
    // An empty value plays the part of a cancelled file panel.
    std::optional<fs::path> nextFile;
    CustomFontSheet sheet;

    Sheet(const CustomStrokeFont& font, bool isEditing)
        : sheet("Font", font, isEditing, [this](const CustomStrokeFont& f, const std::optional<std::string>& replaced) {
              saved.push_back({f, replaced});
          }) {
        // The path is read at each click, not when the function is installed, so one Sheet can go
        // through several choices.
        sheet.chooseFile = [this] { return nextFile; };
        sheet.show();
    }
    void choose(const fs::path& file) {
        nextFile = file;
        sheet.chooseButton()->click();
    }
};

TEST(CustomFontSheetTest, OnlyAReadableSVGFontCanBeAdded) {
    Sheet s({platform::Uuid::random(), "Mine", StrokeFontCategory::custom, ""}, false);
    EXPECT_EQ(s.sheet.fileLabel()->text(), "No file chosen");
    EXPECT_FALSE(s.sheet.saveButton()->isEnabled());
    EXPECT_FALSE(s.sheet.preview()->isVisible());

    s.choose(outsideFile("good.svg", kFont));
    EXPECT_TRUE(s.sheet.preview()->isVisible());
    EXPECT_TRUE(s.sheet.saveButton()->isEnabled());

    // Three ways to be unusable: sound SVG without a font, markup that breaks off, and no bytes at
    // all. They follow a good choice on the same sheet, so each must also withdraw the preview and
    // Save that the good file had earned.
    for (const auto& [name, bytes] : {std::pair{"plain.svg", "<svg><path d='M0 0'/></svg>"},
                                      std::pair{"broken.svg", "<svg><font"}, std::pair{"empty.svg", ""}}) {
        SCOPED_TRACE(name);
        s.choose(outsideFile(name, bytes));
        EXPECT_EQ(s.sheet.fileLabel()->text(), name);
        EXPECT_FALSE(s.sheet.preview()->isVisible());
        EXPECT_TRUE(s.sheet.parseErrorLabel()->isVisible());
        EXPECT_TRUE(s.sheet.parseErrorLabel()->text().startsWith("The file is not a usable SVG font."));
        EXPECT_FALSE(s.sheet.saveButton()->isEnabled());
    }
    // This path is never written, which covers a file that cannot be read as opposed to one that
    // cannot be parsed.
    s.choose(platform::Directories::support().parent_path() / "gone.svg");
    EXPECT_TRUE(s.sheet.parseErrorLabel()->isVisible());
    EXPECT_FALSE(s.sheet.saveButton()->isEnabled());
    EXPECT_TRUE(s.saved.empty());
}

TEST(CustomFontSheetTest, SaveCopiesTheFileAndHandsOverTheFont) {
    const platform::Uuid id = platform::Uuid::random();
    Sheet s({id, "Mine", StrokeFontCategory::custom, ""}, false);
    test::typeInto(*s.sheet.nameField(), "  Hand  ");
    s.sheet.categoryPicker()->setCurrentIndex(4);
    // Qt emits activated only when a user picks an entry, not for setCurrentIndex, so the test
    // emits it by hand.
    Q_EMIT s.sheet.categoryPicker()->activated(4);
    s.choose(outsideFile("hand.svg", kFont));
    // The button is clicked directly because choose() would set a path again. The save that
    // follows must still use hand.svg.
    s.nextFile.reset();
    s.sheet.chooseButton()->click();  // A cancelled panel changes nothing.
    s.sheet.saveButton()->click();

    ASSERT_EQ(s.saved.size(), 1U);
    EXPECT_EQ(s.saved[0].font.id, id);
    EXPECT_EQ(s.saved[0].font.name, "Hand");
    EXPECT_EQ(s.saved[0].font.category, StrokeFontCategory::hand);
    EXPECT_EQ(s.saved[0].replacedFileName, std::nullopt);
    // The handed-over name is relative to the fonts folder, so finding it there proves that the
    // file was copied.
    EXPECT_TRUE(fs::exists(*CustomStrokeFont::fontsDirectory() / s.saved[0].font.fileName));
    EXPECT_FALSE(s.sheet.isVisible());
}

TEST(CustomFontSheetTest, EditingShowsTheStoredFontAndNeedsNoNewFile) {
    const fs::path folder = *CustomStrokeFont::fontsDirectory();
    // The stored file has to exist before the sheet opens, as the preview is expected at once
    // without a new choice.
    platform::writeFileAtomically(folder / "old.svg", kFont);
    const CustomStrokeFont stored{platform::Uuid::random(), "Old", StrokeFontCategory::serif, "old.svg"};
    {
        Sheet s(stored, true);
        EXPECT_EQ(s.sheet.fileLabel()->text(), "old.svg");
        EXPECT_TRUE(s.sheet.preview()->isVisible());
        test::typeInto(*s.sheet.nameField(), "Renamed");
        s.sheet.saveButton()->click();
        ASSERT_EQ(s.saved.size(), 1U);
        EXPECT_EQ(s.saved[0].font.fileName, "old.svg");
        EXPECT_EQ(s.saved[0].replacedFileName, std::nullopt);
    }
    // Saving the renamed font changed only the recorded copy, so this second sheet starts from the
    // same stored font.
    Sheet s(stored, true);
    s.choose(outsideFile("new.svg", kFont));
    s.sheet.saveButton()->click();
    ASSERT_EQ(s.saved.size(), 1U);
    // The new file gets a name of its own, and the old name is passed along so that the receiver
    // knows which file was replaced.
    EXPECT_NE(s.saved[0].font.fileName, "old.svg");
    EXPECT_EQ(s.saved[0].replacedFileName, "old.svg");
}

TEST(CustomFontSheetTest, CancelStoresAndCopiesNothing) {
    Sheet s({platform::Uuid::random(), "Mine", StrokeFontCategory::custom, ""}, false);
    s.choose(outsideFile("good.svg", kFont));
    QTest::keyClick(s.sheet.nameField(), Qt::Key_Escape);
    EXPECT_TRUE(s.saved.empty());
    // The folder may be unavailable, and the short circuit then avoids dereferencing an empty
    // optional. Otherwise it must hold no files, including any from earlier tests.
    const auto folder = CustomStrokeFont::fontsDirectory();
    EXPECT_TRUE(!folder || fs::is_empty(*folder));
}

}  // namespace
}  // namespace penloom
