/*
 * Checks that moving a file between two file systems, where a plain rename cannot work, either
 * replaces the target whole or leaves it as it was.
 */
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace platform {

namespace {

namespace fs = std::filesystem;

dev_t deviceOf(const fs::path& path) {
    struct stat status {};
    ::stat(path.c_str(), &status);
    return status.st_dev;
}

TEST(MoveFileTest, ReplacesAFileOnAnotherFileSystemWholeOrNotAtAll) {
    constexpr const char* kSharedMemory = "/dev/shm";
    const TemporaryDirectory here;
    // With both directories on one device the move would not cross file systems, so the test would
    // prove nothing.
    if (!fs::is_directory(kSharedMemory) || deviceOf(kSharedMemory) == deviceOf(here.path()))
        GTEST_SKIP() << "There is no second file system.";
    // Must be set before the second directory is created, which is then expected under the shared
    // memory mount.
    const test::ScopedEnvironment temporary("TMPDIR", kSharedMemory);
    const TemporaryDirectory elsewhere;
    const fs::path from = elsewhere.path() / "new";
    const fs::path to = here.path() / "old";
    writeFileAtomically(from, "new contents");
    writeFileAtomically(to, "old");
    {
        // Five bytes hold only part of the 12 in "new contents", so the copy breaks off midway.
        const test::FileSizeLimit fullDisk(5);
        EXPECT_THROW(moveFileAtomically(from, to), FileError);
    }
    EXPECT_EQ(test::contentsOf(to), "old");
    EXPECT_EQ(std::distance(fs::directory_iterator(here.path()), {}), 1);

    moveFileAtomically(from, to);
    EXPECT_EQ(test::contentsOf(to), "new contents");
    EXPECT_FALSE(exists(from));
}

}  // namespace

}  // namespace platform
