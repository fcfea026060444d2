/*
 * Checks how settings persist in a JSON file and how they behave when that file is damaged, cannot
 * be written or grows too large. Most tests change a value through one instance and open a fresh
 * one on the same path, which shows what reached the disk rather than what is held in memory. The
 * captured log shows the problems that do not surface as exceptions.
 */
#include "platform/system/UserDefaults.h"

#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <cmath>

namespace platform {
namespace {

class UserDefaultsTest : public testing::Test {
protected:
    TemporaryDirectory folder;
    // The subfolder does not exist at first, so saving has to create it.
    std::filesystem::path file = folder.path() / "penloom" / "settings.json";
    test::LogCapture log;
};

TEST_F(UserDefaultsTest, ValuesPersistAndOtherTypesReadAsAbsent) {
    UserDefaults(file).set("width", 0.5);
    UserDefaults(file).set("unit", "mm");

    const UserDefaults defaults(file);
    EXPECT_EQ(defaults.get<double>("width"), 0.5);
    EXPECT_EQ(defaults.get<std::string>("unit"), "mm");
    EXPECT_EQ(defaults.get<int>("width"), std::nullopt);
    EXPECT_EQ(defaults.get<bool>("unit"), std::nullopt);
}

TEST_F(UserDefaultsTest, SignalsRealChangesOnly) {
    UserDefaults defaults(file);
    std::vector<std::optional<int>> seen;
    // The handler reads the value back, so the new value must be in place before the signal is
    // emitted.
    const Connection connection =
        defaults.changed.connect([&](const std::string& key) { seen.push_back(defaults.get<int>(key)); });
    defaults.set("count", 1);
    defaults.set("count", 1);
    // JSON has no NaN. The refused value must neither signal nor replace the 1, as the removal
    // that follows is still a real change.
    EXPECT_THROW(defaults.set("count", NAN), JsonError);
    defaults.remove("count");
    defaults.remove("count");
    EXPECT_THAT(seen, testing::ElementsAre(1, std::nullopt));
}

TEST_F(UserDefaultsTest, TwoInstancesKeepEachOthersKeys) {
    UserDefaults first(file), second(file);
    first.set("a", 1);
    // This instance was made before "a" was written, so its save has to keep a key it did not set
    // itself.
    second.set("b", 2);
    EXPECT_EQ(UserDefaults(file).get<int>("a"), 1);
}

TEST_F(UserDefaultsTest, ACorruptFileReadsAsEmptyAndIsKept) {
    createDirectories(file.parent_path());
    // The first text is cut off; the second is valid JSON but not an object. The second round also
    // shows that a newer corrupt copy replaces the older one.
    for (const char* contents : {R"({"a": 1, "b)", "[1]"}) {
        writeFileAtomically(file, contents);
        UserDefaults defaults(file);
        EXPECT_EQ(defaults.get<int>("a"), std::nullopt);
        defaults.set("a", 2);
        EXPECT_EQ(test::contentsOf(file.string() + ".corrupt"), contents);
    }
    EXPECT_EQ(log.records().size(), 2U);
}

TEST_F(UserDefaultsTest, AFailedWriteKeepsTheFileAndTheValueForThisRun) {
    UserDefaults defaults(file);
    defaults.set("a", 1);
    {
        const test::FileSizeLimit limit(4);
        // Does not throw: the value 2 holds in this instance, while the file still says 1.
        defaults.set("a", 2);
    }
    EXPECT_EQ(defaults.get<int>("a"), 2);
    EXPECT_EQ(UserDefaults(file).get<int>("a"), 1);
    EXPECT_THAT(log.text(), testing::HasSubstr("not saved"));
}

// What is written must be read back at the next start: a file of many short values that the indentation would take
// past the read limit is written compactly, and one past the limit even so is not written over the last good one.
// The limit is the instance's, for reading and writing alike, so a small one shows it as well as the standard one.
TEST_F(UserDefaultsTest, NeverWritesAFileItWouldNotReadBack) {
    constexpr std::size_t kLimit = 64 << 10;
    std::string many = "{";
    // Stops at about 26 kB of compact text, well below the limit of 65,536 bytes. One line per
    // array number takes the indented form past it, as the assertion below confirms.
    for (int i = 0; many.size() < kLimit * 2 / 5; ++i)
        many += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":[1,2,3,4,5,6,7,8]";
    many += "}";
    ASSERT_GT(JsonValue::parse(many).dump(JsonValue::Layout::pretty).size(), kLimit);
    createDirectories(file.parent_path());
    writeFileAtomically(file, many);

    UserDefaults(file, kLimit).set("extra", 1);
    const UserDefaults reopened(file, kLimit);
    EXPECT_EQ(reopened.get<int>("extra"), 1);
    EXPECT_EQ(reopened.get<JsonValue>("k0"), JsonValue::parse("[1,2,3,4,5,6,7,8]"));
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt"));

    UserDefaults defaults(file, kLimit);
    // The string alone fills the limit, so with its key and quotes even the compact form is too
    // long and the save is refused.
    defaults.set("huge", std::string(kLimit, 'x'));
    EXPECT_EQ(defaults.get<std::string>("huge")->size(), kLimit);
    EXPECT_THAT(log.text(), testing::HasSubstr("not saved"));
    EXPECT_EQ(UserDefaults(file, kLimit).get<int>("extra"), 1);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".corrupt"));
}

}  // namespace
}  // namespace platform
