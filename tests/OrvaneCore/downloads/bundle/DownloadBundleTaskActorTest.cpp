/*
 * Runs a bundle of downloads against a local test server and checks which files lie in the working
 * folder and which in the destination after each kind of ending. A test serves its files, calls
 * `start`, steers the task with pause, resume and cancel, and waits for the states it reports.
 * Those pass through the main queue into `states` under the bundle's id, so a test sees them only
 * while it runs the main loop. The last test needs no task: it feeds `aggregateProgress` with
 * tables of numbers.
 */
#include "OrvaneCore/downloads/bundle/DownloadBundleTaskActor.h"
#include "OrvaneCore/downloads/bundle/BundleProgress.h"
#include "OrvaneCore/downloads/storage/DefaultResumeStore.h"
#include "OrvaneCore/downloads/storage/DownloadManifestTracker.h"
#include "OrvaneCore/downloads/storage/WorkingFolders.h"
#include "platform/system/MainQueue.h"
#include "tests/OrvaneCore/downloads/QueuedDownloadFixture.h"

#include <limits>

namespace orvane {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAre;

// Gives paths relative to `root`, at any depth. Folders are left out, so an empty result can still
// mean that empty folders remain. Links to folders are not entered, and the order is unspecified,
// which is why callers compare without order.
std::vector<std::string> filesBelow(const fs::path& root) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file())
            names.push_back(entry.path().lexically_relative(root));
    }
    return names;
}

class DownloadBundleTaskActorTest : public test::QueuedDownloadFixture {
protected:
    // Earlier tests of the same process leave their partial files in the sandbox.
    DownloadBundleTaskActorTest() { fs::remove_all(downloadWorkingRoot()); }

    // The server must already know the files, since the task starts at once. `limit` is how many
    // items may load at a time.
    void start(const std::vector<DownloadManifest>& manifests, std::int64_t limit = 2) {
        DownloadBundleManifest bundle;
        for (const DownloadManifest& manifest : manifests)
            bundle.items.push_back({manifest});
        const DownloadContext context{{.maxConcurrentDownloadsPerBundle = limit, .progressEmitThrottle = {}},
                                      std::make_shared<DownloadSession>(),
                                      std::make_shared<DefaultResumeStore>()};
        // The event is copied into the posted closure because the reference ends with the
        // callback. Posting keeps `states` on the main thread, where the tests read it without a
        // lock.
        task.emplace(id, bundle, context, [this](const DownloadStateChanged& event) {
            platform::MainQueue::post([this, event] { states[event.id].push_back(event.state); });
        });
        task->start();
    }

    /// The error that the bundle ends with, checked to be its last word.
    std::optional<DownloadError> failure() {
        EXPECT_TRUE(reaches(id, Kind::failed));
        // Destroying the task before draining the queue delivers whatever it had posted, so a
        // state that came after the failure would be the last one here and show up in the test.
        task.reset();
        platform::MainQueue::drain();
        return states[id].back().error();
    }

    // Must stay above `bundleFolder`, which is built from it: members are initialised in the order
    // of declaration.
    const platform::Uuid id = platform::Uuid::random();
    const fs::path bundleFolder = downloadWorkingRoot() / "Bundle" / id.toString();
    std::optional<DownloadBundleTaskActor> task;
};

TEST_F(DownloadBundleTaskActorTest, CommitsOnlyWhenEveryItemIsThere) {
    platform::writeFileAtomically(folder.path() / "b", "old");
    // The URL suggests the name "c" but the server's header says "real", and the folder "new" does
    // not exist yet. The commit has to cope with both.
    DownloadManifest renamed{
        .url = server.serve("/c", {.body = bodyOf("c"), .contentDisposition = "attachment; filename=real"}),
        .destinationDirectory = folder.path() / "new"};
    start({stallingFile("a"), file("b"), renamed});
    // "a" stalls at 1000 bytes and keeps one of the two slots, while the other two files pass
    // through the second slot: 1000 + 2 * 4000 = 9000 bytes of 12000, a fraction of 0.75.
    ASSERT_TRUE(receives(id, kStallOffset + 2 * kSize));
    EXPECT_EQ(states[id].back().progress()->fraction, 0.75);
    // Two items are complete by now, yet the destination still holds only the old "b".
    EXPECT_THAT(filesBelow(folder.path()), UnorderedElementsAre("b"));
    EXPECT_EQ(saved("b"), "old");

    server.release();
    ASSERT_TRUE(reaches(id, Kind::completed));
    EXPECT_EQ(states[id].back().completedURL(), folder.path() / "a");
    // The folder "new" gets a manifest file because "real" differs from the name expected from the
    // URL. "a" and "b" kept their names, so their folder gets none.
    EXPECT_THAT(filesBelow(folder.path()), UnorderedElementsAre("a", "b", "new/real", "new/.download-manifest.json"));
    EXPECT_EQ(saved("b"), bodyOf("b"));
    EXPECT_EQ(saved("new/real"), bodyOf("c"));
    EXPECT_EQ(DownloadManifestTracker::actualFilename(renamed.url, renamed.destinationDirectory), "real");
    EXPECT_FALSE(exists(bundleFolder));
}

TEST_F(DownloadBundleTaskActorTest, PauseHoldsQueuedItemsAndResumeContinuesOneAtATime) {
    DownloadManifest second = file("b");
    // "b" is not requested before the pause, so its size can come only from here. With it the
    // fraction is 1000 / 8000 = 0.125; without it the sum would have no total.
    second.expectedSize = kSize;
    // A limit of 0 still lets one item run at a time, instead of blocking the bundle.
    start({stallingFile("a"), second}, 0);
    ASSERT_TRUE(receives(id, kStallOffset));
    task->pause();
    // Waits for the second paused state, so the progress checked next is not that of the first.
    ASSERT_TRUE(reaches(id, Kind::paused, 2));
    EXPECT_EQ(states[id].back().progress()->fraction, 0.125);
    EXPECT_EQ(server.gets().size(), 1U);

    task->resume();
    ASSERT_TRUE(reaches(id, Kind::completed));
    EXPECT_EQ(saved("a"), bodyOf("a"));
    EXPECT_EQ(saved("b"), bodyOf("b"));
    // The second request is the continuation of "a", which asks only for the rest. Had "b" gone
    // first or "a" begun anew, there would be no Range header.
    EXPECT_TRUE(server.gets().at(1).headers.contains("Range"));
}

// The four calls follow each other without waiting, so each arrives while the one before may still
// be taking effect. The cancel must be reported, and the last resume must still win, although the
// cancel asked for the working files to be removed.
TEST_F(DownloadBundleTaskActorTest, ResumeBeforeTheItemsHaveStoppedIsNotLost) {
    start({stallingFile("a"), stallingFile("b")});
    ASSERT_TRUE(receives(id, 2 * kStallOffset));
    task->pause();
    task->resume();
    task->cancel(true);
    task->resume();
    ASSERT_TRUE(reaches(id, Kind::cancelled));
    // Looks at the latest state rather than at the count, so nothing may follow the completion at
    // that moment.
    ASSERT_TRUE(test::runUntil([&] { return states[id].back().isCompleted(); }));
    EXPECT_EQ(saved("a"), bodyOf("a"));
    EXPECT_EQ(saved("b"), bodyOf("b"));
}

TEST_F(DownloadBundleTaskActorTest, CancelRemovesWorkingFilesOnlyWhenAsked) {
    // With one slot "a" is finished and staged before "b" starts, which gives 4000 + 1000 bytes
    // and one working file of each sort: a staged one and a partial one.
    start({file("a"), stallingFile("b")}, 1);
    ASSERT_TRUE(receives(id, kSize + kStallOffset));
    task->cancel(false);
    ASSERT_TRUE(reaches(id, Kind::cancelled));
    EXPECT_TRUE(exists(bundleFolder / "stage" / "a"));
    EXPECT_THAT(filesBelow(downloadWorkingRoot()), testing::Contains(testing::EndsWith("download.part")));

    // A bundle that is already cancelled accepts a second cancel. It reports the state again and
    // now removes what the first one kept.
    task->cancel(true);
    ASSERT_TRUE(reaches(id, Kind::cancelled, 2));
    EXPECT_THAT(filesBelow(downloadWorkingRoot()), IsEmpty());
    EXPECT_THAT(filesBelow(folder.path()), IsEmpty());
}

// "a" is still stalled when "c" gets its 404, so the failure has to stop a running item. That stop
// must not surface as a cancelled state or as a second failure.
TEST_F(DownloadBundleTaskActorTest, OneFailedItemFailsTheBundleWithItsError) {
    start({stallingFile("a"), file("b"), file("c", {.status = 404}), file("d")});
    EXPECT_EQ(failure(), DownloadError::httpStatus(404));
    EXPECT_EQ(count(id, Kind::failed), 1);
    EXPECT_EQ(count(id, Kind::cancelled), 0);
    EXPECT_THAT(filesBelow(downloadWorkingRoot()), IsEmpty());
    EXPECT_THAT(filesBelow(folder.path()), IsEmpty());
}

TEST_F(DownloadBundleTaskActorTest, FailedCommitRestoresReplacedFilesAndCanBeRetried) {
    platform::writeFileAtomically(folder.path() / "a", "old");
    // A folder stands where the file "c" should go, which makes the commit fail after the
    // downloads themselves have succeeded.
    platform::createDirectories(folder.path() / "c");
    start({file("a"), file("b"), file("c")});
    // Does not use `failure()`, since that destroys the task and the retry below needs it.
    ASSERT_TRUE(reaches(id, Kind::failed));
    EXPECT_THAT(states[id].back().error()->underlying(), StartsWith("Bundle commit failed: "));
    // "b" is gone again and "a" has its old content. The folder "c" is not listed because only
    // regular files are.
    EXPECT_THAT(filesBelow(folder.path()), UnorderedElementsAre("a"));
    EXPECT_EQ(saved("a"), "old");
    EXPECT_TRUE(exists(bundleFolder / "stage" / "c"));

    fs::remove(folder.path() / "c");
    task->resume();
    ASSERT_TRUE(reaches(id, Kind::completed));
    for (const char* name : {"a", "b", "c"})
        EXPECT_EQ(saved(name), bodyOf(name));
}

// Both items have the same name and destination and so share one staged path, which is the path
// the error names. The failed commit leaves neither of them in the destination.
TEST_F(DownloadBundleTaskActorTest, ItemsOfTheSameNameFailTheCommit) {
    DownloadManifest clash = file("b");
    clash.filename = "a";
    start({file("a"), clash});
    EXPECT_EQ(failure(), DownloadError::fileIO("Staged file not found at: " + (bundleFolder / "stage" / "a").string()));
    EXPECT_THAT(filesBelow(folder.path()), IsEmpty());
}

TEST_F(DownloadBundleTaskActorTest, FollowsNoLinkBelowTheDownloadFolder) {
    const platform::TemporaryDirectory outside;
    // A name such as "link/b" looks as if it lay below the download folder, but would be written
    // to `outside` if the link were followed. The whole bundle fails, so "a" does not arrive
    // either.
    fs::create_directory_symlink(outside.path(), folder.path() / "link");
    DownloadManifest linked = file("b");
    linked.filename = "link/b";
    start({file("a"), linked});
    ASSERT_TRUE(reaches(id, Kind::failed));
    EXPECT_THAT(filesBelow(outside.path()), IsEmpty());
    EXPECT_THAT(filesBelow(folder.path()), IsEmpty());
}

// An empty bundle has no item that could supply its final URL, so it ends as failed instead of
// completed or waiting for ever.
TEST_F(DownloadBundleTaskActorTest, FailsWithoutItems) {
    start({});
    EXPECT_EQ(failure(), DownloadError::unknown("No child completed to represent final URL."));
}

TEST_F(DownloadBundleTaskActorTest, FailsWithoutAStagingFolder) {
    // The constructor removed the working root, so the parent has to be made before a plain file
    // can take the place of the bundle's folder. Setup comes before the first request, hence the
    // server hears nothing.
    platform::createDirectories(bundleFolder.parent_path());
    platform::writeFileAtomically(bundleFolder, "in the way");
    start({file("a")});
    EXPECT_THAT(failure().value().underlying(), StartsWith("Bundle setup failed: "));
    EXPECT_THAT(server.gets(), IsEmpty());
}

TEST_F(DownloadBundleTaskActorTest, ProgressIsTheSumOfTheItems) {
    constexpr auto kLargest = std::numeric_limits<std::int64_t>::max();
    // The numbers are bytes received, total, fraction, bytes per second and seconds left. One
    // unknown total makes the total and the fraction of the sum unknown, while a missing speed is
    // just skipped: 300 bytes left at 100 + 50 per second take 2 seconds. Receiving more than
    // announced gives a fraction of 1 and 0 seconds left, a total of 0 gives neither, and totals
    // that would overflow stop at the largest value.
    const struct {
        const char* name;
        std::vector<TaskProgress> items;
        TaskProgress sum;
    } cases[] = {
        {"known totals", {{50, 100}, {0, 200}}, {50, 300, 50.0 / 300}},
        {"one unknown total", {{0}, {50, 100, {}, 10}}, {50, {}, {}, 10}},
        {"speeds", {{0, 100, {}, 100}, {0, 100, {}, 50}, {0, 100}}, {0, 300, 0, 150, 2}},
        {"more than announced", {{150, 100, {}, 5}}, {150, 100, 1, 5, 0}},
        {"empty", {{0, 0, {}, 5}}, {0, 0, {}, 5}},
        {"overflow", {{0, kLargest}, {0, 1}}, {0, kLargest, 0}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(aggregateProgress(each.items), each.sum) << each.name;
}

}  // namespace
}  // namespace orvane
