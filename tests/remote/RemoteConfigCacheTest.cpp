/*
 * Stores and loads RemoteConfig through RemoteConfigCache in a temporary folder. Loading reports a
 * missing, corrupt or oversized file by throwing, whereas a failed store returns false and logs a
 * warning. A bad file is no lasting obstacle, because the next store replaces it.
 */
#include "Penloom/remote/RemoteConfigCache.h"

#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace penloom {
namespace {

class RemoteConfigCacheTest : public testing::Test {
protected:
    platform::TemporaryDirectory folder;
    // The "app" folder does not exist yet, so the first store has to create it.
    RemoteConfigCache cache{folder.path() / "app" / std::string(RemoteConfigCache::kFileName)};
};

TEST_F(RemoteConfigCacheTest, EmptyConfigurationRoundTripsAsTheEmptyObject) {
    EXPECT_TRUE(cache.store(RemoteConfig{}));
    EXPECT_EQ(platform::readFile(cache.file(), 100), "{}");
    EXPECT_EQ(cache.load(), RemoteConfig{});
}

TEST_F(RemoteConfigCacheTest, MissingFileThrowsNoSuchFile) {
    try {
        (void)cache.load();
        FAIL() << "no error";
    } catch (const platform::FileError& error) {
        EXPECT_EQ(error.cause(), std::errc::no_such_file_or_directory);
    }
}

TEST_F(RemoteConfigCacheTest, CorruptOrOversizedFileIsRefusedAndReplacedByTheNextWrite) {
    // No store has run in this test, so the parent folder must be made before files can be written
    // by hand.
    platform::createDirectories(cache.file().parent_path());
    // In turn: JSON that is cut off, valid JSON with a date form that decoding rejects, and a file
    // one byte over the limit.
    for (const std::string& bytes :
         {std::string(R"({"fromDate": )"), std::string(R"({"featureToggles": {"a": {"value": true, "conditions":
                                                    {"fromDate": "2025-03-01T12:00:00.5Z"}}}})"),
          std::string(RemoteConfigCache::kMaxBytes + 1, ' ')}) {
        platform::writeFileAtomically(cache.file(), bytes);
        EXPECT_ANY_THROW((void)cache.load());
    }
    RemoteConfig config;
    config.urls = RemoteURLs{.feedbackAPI = "https://orvane.invalid/f"};
    EXPECT_TRUE(cache.store(config));
    EXPECT_EQ(cache.load(), config);
}

TEST_F(RemoteConfigCacheTest, FailedWriteWarnsAndKeepsThePreviousFile) {
    ASSERT_TRUE(cache.store(RemoteConfig{}));
    // A folder in place of the file cannot be replaced by a file.
    const RemoteConfigCache blocked(folder.path() / "blocked");
    std::filesystem::create_directories(blocked.file() / "inside");
    // Begins after the successful store above, so the text it holds comes from the blocked one.
    test::LogCapture log;
    EXPECT_FALSE(blocked.store(RemoteConfig{}));
    EXPECT_THAT(log.text(), testing::HasSubstr("Failed to cache remote config to "));
    EXPECT_TRUE(std::filesystem::is_directory(blocked.file()));
    EXPECT_EQ(cache.load(), RemoteConfig{});
}

}  // namespace
}  // namespace penloom
