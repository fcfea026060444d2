/*
 * Checks the store that keeps one JSON file per download, from which an interrupted transfer can
 * be continued. Records are saved, loaded and deleted by id in a temporary folder, and the tests
 * look at the files themselves as well as at what the store returns. The last test builds stores
 * without a folder to see which default they choose.
 */
#include "OrvaneCore/downloads/storage/DefaultResumeStore.h"
#include "platform/system/Directories.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ScopedEnvironment.h"

#include <gmock/gmock.h>

namespace orvane {

namespace {

namespace fs = std::filesystem;
using platform::JsonValue;

class ResumeStoreTest : public testing::Test {
protected:
    // Lists hidden and temporary files too, so leftovers of a failed save would show.
    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const fs::path& entry : fs::directory_iterator(store.baseDirectory()))
            result.push_back(entry.filename());
        return result;
    }

    platform::TemporaryDirectory folder;
    // The order of these members matters: the store needs the folder, and the path of the file
    // needs both the store and the id.
    DefaultResumeStore store{folder.path() / "Resume"};
    platform::Uuid id = platform::Uuid::random();
    fs::path file = store.baseDirectory() / (id.toString() + ".json");
    // The time is a whole second because the JSON text holds no fractions, and a finer time would
    // not compare equal after loading. The empty fifth value must leave no key in the file.
    ResumeRecord record{
        "http://h/a", "/w/download.part", 42, "W/\"e\"", {}, std::chrono::system_clock::from_time_t(1740832205)};
};

TEST_F(ResumeStoreTest, SavesReplacesAndDeletesOneFilePerDownload) {
    // Without their folder, deleting does nothing and loading finds no record. The first save then
    // has to create the folder again.
    fs::remove(store.baseDirectory());
    store.deleteAll();
    store.deleteRecord(id);
    EXPECT_EQ(store.loadRecord(id), std::nullopt);

    store.saveRecord({"http://h/older", "/older", 1}, id);
    store.saveRecord(record, id);
    EXPECT_EQ(store.loadRecord(id), record);
    EXPECT_THAT(names(), testing::ElementsAre(file.filename()));
    EXPECT_EQ(JsonValue::parse(test::contentsOf(file)), JsonValue::parse(R"({"bytesWritten": 42, "url": "http://h/a",
        "createdAt": "2025-03-01T12:30:05Z", "etag": "W/\"e\"", "partialFileURL": "file:///w/download.part"})"));

    store.deleteRecord(id);
    EXPECT_EQ(store.loadRecord(id), std::nullopt);
}

TEST_F(ResumeStoreTest, ADamagedRecordFailsToLoadAndStays) {
    std::vector<std::string> texts{"{", "{}"};
    // A word, a day that does not exist, a trailing character and a year too far away. The rest of
    // each record is valid, so only the date can be at fault.
    for (const char* date : {"yesterday", "2025-02-30T12:30:05Z", "2025-03-01T12:30:05Z!", "9999-03-01T12:30:05Z"})
        texts.push_back(record.toJson().set("createdAt", date).dump());
    for (const std::string& text : texts) {
        platform::writeFileAtomically(file, text);
        EXPECT_THROW((void)store.loadRecord(id), platform::JsonError) << text;
        // Loading only reports the damage. It neither removes nor repairs the file.
        EXPECT_EQ(test::contentsOf(file), text);
    }
}

TEST_F(ResumeStoreTest, AFailedSaveKeepsTheOldRecord) {
    store.saveRecord(record, id);
    {
        // Makes a write of more than 10 bytes fail, as on a full disk. The inner block lifts the
        // limit before the old record is read back.
        const test::FileSizeLimit fullDisk(10);
        EXPECT_THROW(store.saveRecord({"http://h/newer", "/newer", 1}, id), platform::FileError);
    }
    EXPECT_EQ(store.loadRecord(id), record);
    // The one file is the old record, so the failed attempt left no temporary file behind.
    EXPECT_EQ(names().size(), 1U);
}

// Files are chosen by name and not by content, as "x" is no valid record. The ending counts in
// small and capital letters, but hidden files stay.
TEST_F(ResumeStoreTest, DeleteAllRemovesOnlyRecords) {
    for (const char* name : {"A.json", "B.JSON", "c.tmp", "notes.txt", ".hidden.json"})
        platform::writeFileAtomically(store.baseDirectory() / name, "x");
    store.deleteAll();
    EXPECT_THAT(names(), testing::UnorderedElementsAre("c.tmp", "notes.txt", ".hidden.json"));
}

TEST_F(ResumeStoreTest, TheDefaultFolderIsPrivateAndNeverAPlantedLink) {
    // Moves the default location into the test's own folder for the length of the test.
    const test::ScopedEnvironment temporary("TMPDIR", folder.path().c_str());
    const fs::path root = folder.path() / "CoreDownloads";
    EXPECT_EQ(DefaultResumeStore().baseDirectory(), root / "Resume");
    EXPECT_EQ(fs::status(root).permissions(), fs::perms::owner_all);

    fs::remove_all(root);
    // The link leads to a real, usable folder, and still the store must not go through it. It
    // falls back to the cache folder instead.
    fs::create_directory_symlink(store.baseDirectory(), root);
    EXPECT_EQ(DefaultResumeStore().baseDirectory(), platform::Directories::cache() / "CoreDownloads/Resume");
}

}  // namespace

}  // namespace orvane
