/*
 * Imports font files into the Fonts folder of the support directory and removes them again, on a
 * real file system. Sources are written by pickedFile and handed to importFile, and the tests then
 * look at what fonts_ holds. The stored file name ties a CustomStrokeFont to its copy, so the
 * cases turn on how that name is chosen and which names are refused. They expect a Fonts folder
 * that starts out empty.
 */
#include "Penloom/text/catalog/CustomStrokeFont.h"

#include "platform/system/Directories.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

namespace fs = std::filesystem;

class CustomStrokeFontTest : public testing::Test {
protected:
    fs::path pickedFile(const std::string& name) const {
        platform::writeFileAtomically(picked_.path() / name, "font bytes");
        return picked_.path() / name;
    }

    const platform::TemporaryDirectory picked_;
    const fs::path fonts_ = platform::Directories::support() / "Fonts";
};

TEST_F(CustomStrokeFontTest, ImportsCopyUnderTheFirstFreeName) {
    // The order matters, as each import finds the copies of those before it. The number starts at
    // 2 and goes in front of the last extension, and a byte that is not UTF-8 becomes U+FFFD.
    const std::pair<const char*, const char*> imports[] = {
        {"Outline.svg", "Outline.svg"}, {"Outline.svg", "Outline 2.svg"}, {"Outline.svg", "Outline 3.svg"},
        {"Outline", "Outline"},         {"Outline", "Outline 2"},         {"a.b.svg", "a.b.svg"},
        {"a.b.svg", "a.b 2.svg"},       {"\xE9.svg", "\uFFFD.svg"},
    };
    for (const auto& [name, copyName] : imports) {
        EXPECT_EQ(CustomStrokeFont::importFile(pickedFile(name)), copyName);
        EXPECT_EQ(test::contentsOf(fonts_ / copyName), "font bytes");
    }
}

TEST_F(CustomStrokeFontTest, FoldersAndDanglingLinksTakeANameToo) {
    fs::create_directories(fonts_ / "Outline.svg");
    // fs::exists follows links and reports this one as absent, so that check alone would take the
    // name for free.
    fs::create_symlink(picked_.path() / "elsewhere", fonts_ / "Outline 2.svg");
    EXPECT_EQ(CustomStrokeFont::importFile(pickedFile("Outline.svg")), "Outline 3.svg");
}

TEST_F(CustomStrokeFontTest, AFailedImportLeavesNoFile) {
    EXPECT_THROW((void)CustomStrokeFont::importFile(picked_.path() / "gone.svg"), platform::FileError);
    // Must be written before the limit of 4 bytes holds, since it is 10 bytes long itself.
    const fs::path source = pickedFile("Outline.svg");
    {
        const test::FileSizeLimit fullDisk(4);
        EXPECT_THROW((void)CustomStrokeFont::importFile(source), platform::FileError);
    }
    // fs::is_empty throws for a missing folder, so this also needs the folder to exist.
    EXPECT_TRUE(fs::is_empty(fonts_));
}

TEST_F(CustomStrokeFontTest, RemovesItsFileAndIgnoresAMissingOne) {
    const CustomStrokeFont font{.fileName = CustomStrokeFont::importFile(pickedFile("Outline.svg"))};
    font.removeFile();
    EXPECT_TRUE(fs::is_empty(fonts_));
    EXPECT_NO_THROW(font.removeFile());
}

TEST_F(CustomStrokeFontTest, AStoredNameCannotLeadOutOfTheFolder) {
    const fs::path outside = pickedFile("precious");
    // Joining an absolute path to a folder drops the folder, "" and "." lead to the folder itself,
    // and a C interface would cut the last name at its null byte and read "..".
    const std::string names[] = {outside, fs::relative(outside, fonts_), "", ".", "..", std::string("..\0x", 4)};
    for (const std::string& name : names) {
        const CustomStrokeFont font{.fileName = name};
        EXPECT_EQ(font.fileLocation(), std::nullopt) << name;
        font.removeFile();
    }
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::exists(fonts_));
}

TEST_F(CustomStrokeFontTest, WithoutAFolderOnlyImportingReportsIt) {
    fs::create_directories(platform::Directories::data());
    // A plain file in place of the support directory keeps the Fonts folder from being created in
    // it.
    platform::writeFileAtomically(platform::Directories::support(), "in the way");

    EXPECT_EQ(CustomStrokeFont::fontsDirectory(), std::nullopt);
    EXPECT_NO_THROW(CustomStrokeFont{.fileName = "Outline.svg"}.removeFile());
    EXPECT_THROW((void)CustomStrokeFont::importFile(pickedFile("Outline.svg")), platform::FileError);
}

}  // namespace
}  // namespace penloom
