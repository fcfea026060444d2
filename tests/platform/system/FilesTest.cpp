/*
 * Exercises atomic writes and bounded reads on real files in a temporary directory. A file is
 * written once to set the scene, then written again through a link, under a size limit or under an
 * unusable name, and the directory is inspected for what remains. Failures are checked through
 * FileError, both its cause and its text.
 */
#include "platform/system/Files.h"

#include "platform/system/TemporaryDirectory.h"
#include "tests/support/FileSizeLimit.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

class FilesTest : public testing::Test {
protected:
    TemporaryDirectory folder;
    // Built from the folder, so it must stay declared after it: members are initialised in order
    // of declaration.
    fs::path file = folder.path() / "drawing.svg";
};

TEST_F(FilesTest, ReplacingKeepsPermissionsAndLinks) {
    writeFileAtomically(file, "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(file, folder.path() / "link");

    // Writing through the link has to reach its target; if the link itself were replaced, the file
    // would still read "old".
    writeFileAtomically(folder.path() / "link", "new");
    EXPECT_EQ(readFile(file, 3), "new");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(FilesTest, AFailedWriteLeavesOnlyTheOldFile) {
    writeFileAtomically(file, "old");
    {
        // The limit of 4 lies between "old" (3 bytes) and the 12 bytes of the new text, so the
        // write fails partway. The inner scope lifts the limit again before the checks.
        const test::FileSizeLimit limit(4);
        EXPECT_THROW(writeFileAtomically(file, "far too long"), FileError);
    }
    EXPECT_EQ(readFile(file, 100), "old");
    // One entry means that no partly written temporary file stays beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 1);
}

TEST_F(FilesTest, AnErrorNamesAnOverLongFileByAShortExcerpt) {
    // The name is 5006 bytes long, since the "é" takes two, far beyond what common file systems
    // accept, so the write is bound to fail.
    const std::string name = std::string(2000, 'a') + "é" + std::string(3000, 'z') + ".bin";
    try {
        writeFileAtomically(folder.path() / name, "bytes");
        ADD_FAILURE() << "no failure";
    } catch (const FileError& error) {
        const std::string text = error.what();
        EXPECT_LT(text.size(), 200u) << text;
        EXPECT_THAT(text, testing::StartsWith("“aaaa"));
        EXPECT_THAT(text, testing::HasSubstr("zzz.bin”"));
        EXPECT_THAT(text, testing::HasSubstr("…"));
    }
    EXPECT_EQ(FileError(folder.path() / "short.bin", "read", std::make_error_code(std::errc::io_error)).what(),
              std::string("“short.bin” could not be read: Input/output error."));
}

TEST_F(FilesTest, ReadsNothingButRegularFilesWithinTheLimit) {
    writeFileAtomically(file, "12345");
    ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    // The file holds 5 bytes against a limit of 4.
    const std::pair<fs::path, std::errc> cases[] = {
        {file, std::errc::file_too_large},
        {folder.path(), std::errc::is_a_directory},
        {folder.path() / "pipe", std::errc::invalid_argument},
        {folder.path() / "missing", std::errc::no_such_file_or_directory},
    };
    for (const auto& [path, cause] : cases)
        EXPECT_THAT([&] { (void)readFile(path, 4); },
                    testing::Throws<FileError>(testing::Property(&FileError::cause, std::make_error_code(cause))));
}

}  // namespace
}  // namespace platform
