/*
 * Checks the small JSON file, kept in a download folder, that remembers under which name a URL was
 * really saved. It is written only when that name differs from the expected one, and looked up by
 * URL. The tests go through `record` and `lookUp`, which fix the folder and the expected name.
 */
#include "OrvaneCore/downloads/storage/DownloadManifestTracker.h"
#include "platform/system/Files.h"
#include "platform/system/TaskPool.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/Fixtures.h"

#include <gtest/gtest.h>

namespace orvane {

namespace {

using Tracker = DownloadManifestTracker;

class DownloadManifestTrackerTest : public testing::Test {
protected:
    // The expected name is always "expected", so passing that as `name` means that nothing unusual
    // happened.
    void record(const std::string& url, const std::string& name) {
        Tracker::recordCompletion(url, "expected", name, folder.path());
    }
    std::optional<std::string> lookUp(const std::string& url) { return Tracker::actualFilename(url, folder.path()); }

    // Must be declared before `file`, whose path is built from it.
    platform::TemporaryDirectory folder;
    std::filesystem::path file = folder.path() / ".download-manifest.json";
};

TEST_F(DownloadManifestTrackerTest, KeepsTheLatestUnexpectedNameOfEachURL) {
    record("http://h/a", "expected");
    EXPECT_FALSE(exists(file));
    record("http://h/a", "1");
    record("http://h/b", "2");
    record("http://h/a", "3");
    // An ordinary completion leaves the earlier entry alone, so "3" remains. The entry of "a" now
    // stands after that of "b", because a newer name replaces the old entry and goes to the end.
    record("http://h/a", "expected");
    EXPECT_EQ(platform::JsonValue::parse(test::contentsOf(file)), platform::JsonValue::parse(R"({"completedDownloads": [
        {"actualFilename": "2", "sourceURL": "http://h/b"}, {"actualFilename": "3", "sourceURL": "http://h/a"}]})"));
    EXPECT_EQ(lookUp("http://h/a"), "3");
    // URLs are compared exactly: one more slash makes another URL.
    EXPECT_EQ(lookUp("http://h/a/"), std::nullopt);
}

TEST_F(DownloadManifestTrackerTest, ReplacesAFileThatCannotBeRead) {
    // No text at all, an object without the list, and an entry without its file name. Each reads
    // as "nothing known" instead of throwing, and the next record overwrites it.
    for (const char* damaged : {"", "{}", R"({"completedDownloads": [{"sourceURL": "http://h/a"}]})"}) {
        platform::writeFileAtomically(file, damaged);
        EXPECT_EQ(lookUp("http://h/a"), std::nullopt);
        record("http://h/a", "1");
        EXPECT_EQ(lookUp("http://h/a"), "1");
    }
}

TEST_F(DownloadManifestTrackerTest, DoesNotCreateTheFolder) {
    const auto missing = folder.path() / "missing";
    EXPECT_THROW(Tracker::recordCompletion("http://h/a", "a", "b", missing), platform::FileError);
    // Meets the same missing folder, but keeps the error to itself, so a caller is not disturbed
    // by it.
    Tracker::tryRecordCompletion({.url = "http://h/a", .destinationDirectory = missing}, "b");
    EXPECT_FALSE(exists(missing));
}

// Each completion has to add its entry to the same file. If two of them read the old list at the
// same time, the later write would lose the other's entry, and one of the twelve lookups would
// fail.
TEST_F(DownloadManifestTrackerTest, SimultaneousCompletionsAllSurvive) {
    constexpr std::size_t kCount = 12;
    const auto url = [](std::size_t index) { return "http://h/" + std::to_string(index); };
    platform::TaskPool::shared().forEachIndex(platform::TaskPriority::utility, kCount,
                                              [&](std::size_t index) { record(url(index), "name"); });
    for (std::size_t index = 0; index < kCount; ++index)
        EXPECT_EQ(lookUp(url(index)), "name");
}

}  // namespace

}  // namespace orvane
