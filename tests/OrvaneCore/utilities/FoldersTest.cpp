/*
 * Checks how folder paths are resolved, created and emptied, on real files in a temporary
 * directory.
 */
#include "OrvaneCore/utilities/Folders.h"

#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

namespace fs = std::filesystem;

class FoldersTest : public testing::Test {
protected:
    platform::TemporaryDirectory folder;
    // The temporary path may itself run through a link; without the canonical form the resolved
    // results would not compare equal.
    fs::path root = fs::canonical(folder.path());
};

TEST_F(FoldersTest, ResolvesLinksAndCreatesOnlyOnRequest) {
    fs::create_directory(root / "real");
    fs::create_directory_symlink(root / "real", root / "link");
    // The link becomes its target and "./x/.." drops out although x does not exist. With false,
    // nothing is created.
    EXPECT_EQ(directoryURL("a/./x/../b", root / "link", false), root / "real/a/b");
    EXPECT_FALSE(fs::exists(root / "real/a"));
    EXPECT_TRUE(fs::is_directory(directoryURL("a/b", root / "link", true)));
    EXPECT_EQ(resolvedFileURL("~/Fonts").string().find('~'), std::string::npos);
}

TEST_F(FoldersTest, AcceptsAFileInPlaceButCannotCreateBelowIt) {
    platform::writeFileAtomically(root / "file", "");
    // An existing file is returned as it is, even when creation is asked for.
    EXPECT_EQ(directoryURL("file", root, true), root / "file");
    EXPECT_THROW((void)directoryURL("file/below", root, true), platform::FileError);
}

TEST_F(FoldersTest, EmptyingKeepsTheFolderAndWhatItsLinksPointTo) {
    fs::create_directories(root / "cache/nested/deep");
    fs::create_directories(root / "precious/data");
    // Emptying must remove this link itself and not follow it into "precious".
    fs::create_directory_symlink(root / "precious", root / "cache/link");
    removeDirectoryContents(root / "cache");
    EXPECT_TRUE(fs::is_empty(root / "cache"));
    EXPECT_TRUE(fs::exists(root / "precious/data"));
    EXPECT_THROW(removeDirectoryContents(root / "missing"), platform::FileError);
}

}  // namespace
}  // namespace orvane
