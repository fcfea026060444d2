/*
 * Exercises three utilities that deal with the system: folder paths, repeating timers and the
 * prevention of idle sleep. The folder tests work on real files below a temporary directory. The
 * timer tests move the clock by hand, and the sleep tests count references to a shared activity.
 */
#include "OrvaneCore/utilities/Folders.h"
#include "OrvaneCore/utilities/IdleSleepPreventer.h"
#include "OrvaneCore/utilities/RepeatingTimer.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MainLoop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Seconds = std::chrono::duration<double>;

// Gives each test its own temporary directory, with root in canonical form so that it equals paths
// whose links are resolved.
class FoldersTest : public testing::Test {
protected:
    platform::TemporaryDirectory folder;
    fs::path root = fs::canonical(folder.path());
};

TEST_F(FoldersTest, ResolvesLinksAndCreatesOnlyOnRequest) {
    fs::create_directory(root / "real");
    fs::create_directory_symlink(root / "real", root / "link");
    // Through the link this leads to real/a/b: "." and "x/.." cancel out without x existing, and
    // false leaves the disk as it was.
    EXPECT_EQ(directoryURL("a/./x/../b", root / "link", false), root / "real/a/b");
    EXPECT_FALSE(fs::exists(root / "real/a"));
    EXPECT_TRUE(fs::is_directory(directoryURL("a/b", root / "link", true)));
    // The tilde must be expanded, whatever the home folder is.
    EXPECT_EQ(resolvedFileURL("~/Fonts").string().find('~'), std::string::npos);
}

TEST_F(FoldersTest, AcceptsAFileInPlaceButCannotCreateBelowIt) {
    platform::writeFileAtomically(root / "file", "");
    EXPECT_EQ(directoryURL("file", root, true), root / "file");
    // A folder cannot be made below a file, so the call has to throw rather than return a path.
    EXPECT_THROW((void)directoryURL("file/below", root, true), platform::FileError);
}

TEST_F(FoldersTest, EmptyingKeepsTheFolderAndWhatItsLinksPointTo) {
    fs::create_directories(root / "cache/nested/deep");
    fs::create_directories(root / "precious/data");
    // If emptying followed this link, precious/data would be lost.
    fs::create_directory_symlink(root / "precious", root / "cache/link");
    removeDirectoryContents(root / "cache");
    EXPECT_TRUE(fs::is_empty(root / "cache"));
    EXPECT_TRUE(fs::exists(root / "precious/data"));
    // A missing folder is an error, not an empty one.
    EXPECT_THROW(removeDirectoryContents(root / "missing"), platform::FileError);
}

TEST(RepeatingTimerTest, TicksEveryIntervalWhileItIsHeld) {
    int ticks = 0;
    {
        const auto timer = scheduleTimer(1h, [&] { ++ticks; });
        // An interval too large for the clock's count must never come due, rather than wrap round.
        const auto distant = scheduleTimer(Seconds(1e300), [] { ADD_FAILURE() << "the interval overflowed"; });
        test::advanceTime(59min);
        EXPECT_EQ(ticks, 0);
        // Together with the 59 minutes this reaches exactly 3 hours, so the third tick is due.
        test::advanceTime(2h + 1min);
    }
    // Both handles went out of scope above; five more hours must add nothing.
    test::advanceTime(5h);
    EXPECT_EQ(ticks, 3);
}

TEST(RepeatingTimerTest, RejectsIntervalsThatWouldSpin) {
    // Zero and negative intervals would fire without pause, and NaN slips past an ordinary
    // comparison.
    for (const double interval : {0.0, -1.0, std::nan("")}) {
        const test::LogCapture log;
        EXPECT_FALSE(scheduleTimer(Seconds(interval), [] {}).isActive());
        // at(0) throws if nothing was logged, so a silent refusal fails too.
        EXPECT_EQ(log.records().at(0).level, platform::SystemLog::Level::error);
    }
}

TEST(IdleSleepPreventerTest, HoldsAtMostOneActivityAndNeverOutlivesItself) {
    const auto activity = std::make_shared<int>();
    int begun = 0;
    // One reference belongs to the test; a second shows that the preventer holds the activity.
    const auto isRunning = [&] { return activity.use_count() > 1; };
    {
        IdleSleepPreventer preventer("Plotting", {}, [&](const std::string&, IdleSleepPreventer::Options) {
            ++begun;
            return activity;
        });
        // Ending before any beginning must do nothing.
        preventer.end();
        preventer.begin();
        preventer.begin();
        // The second begin found an activity running and did not ask for another.
        EXPECT_EQ(begun, 1);
        preventer.end();
        EXPECT_FALSE(isRunning());
        // Begun again and not ended, so that leaving the block puts the destructor to the test.
        preventer.begin();
        EXPECT_TRUE(isRunning());
    }
    EXPECT_FALSE(isRunning());
}

}  // namespace
}  // namespace orvane
