/*
 * Checks the file cache that keeps an unsent feedback text between runs as a small JSON object.
 * The tests either write raw bytes and load them, or save through the cache and look at the file,
 * so reading and writing are covered separately. Loading reports a missing or unusable draft as an
 * empty optional, while an empty string counts as a draft that was read.
 */
#include "Penloom/remote/FeedbackCache.h"

#include "platform/system/Directories.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/Fixtures.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

namespace fs = std::filesystem;

class FeedbackDraftTest : public testing::Test {
protected:
    void write(std::string_view bytes) const { platform::writeFileAtomically(file, bytes); }

    platform::TemporaryDirectory folder;
    // The members build on one another: the path needs the folder and the cache needs the path, so
    // their order matters.
    fs::path file = folder.path() / ".feedback.json";
    FeedbackCache cache{file};
};

TEST_F(FeedbackDraftTest, OnlyADraftWithATextIsRead) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::string> text;
    };
    // The binary case passes its length because a plain literal would end at the zero byte. The
    // last case is valid JSON, but its text alone fills kMaxBytes and the 15 bytes around it push
    // the file over the limit.
    const Case cases[] = {
        {"draft", R"({"feedback":"Half a thought"})", "Half a thought"},
        {"empty text", R"({"feedback":""})", ""},
        {"extra members", R"({"feedback":"Kept","name":"Ada","v":2})", "Kept"},
        {"not JSON", "{\"feedback\":\"cut off", std::nullopt},
        {"no feedback", R"({"text":"Hello"})", std::nullopt},
        {"number", R"({"feedback":42})", std::nullopt},
        {"null", R"({"feedback":null})", std::nullopt},
        {"array", R"(["feedback"])", std::nullopt},
        {"binary", std::string("\0\xFF\xFE", 3), std::nullopt},
        {"too large", R"({"feedback":")" + std::string(FeedbackCache::kMaxBytes, 'a') + R"("})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        write(c.bytes);
        EXPECT_EQ(cache.load(), c.text);
        EXPECT_TRUE(fs::exists(file));  // an unusable draft stays until the next save or delete
    }
    // Two more states of the path: no file at all, then a directory where the file should be. Both
    // load as no draft, without an exception.
    fs::remove(file);
    EXPECT_EQ(cache.load(), std::nullopt);
    fs::create_directory(file);
    EXPECT_EQ(cache.load(), std::nullopt);
}

TEST_F(FeedbackDraftTest, TextSurvivesSaveAndLoadExactly) {
    const std::string text = "  \n\tFirst line\r\nA \"quote\", a \\ backslash, ünïcödé, 日本語, 👩‍👩‍👧 \n  ";
    cache.save(text);
    EXPECT_EQ(cache.load(), text);
    // A fresh cache on the same path shows that the text comes from the disk and not from the
    // first object.
    EXPECT_EQ(FeedbackCache(file).load(), text);

    cache.save("Second draft");
    EXPECT_EQ(test::contentsOf(file), R"({"feedback":"Second draft"})");
    // Written through a temporary sibling, of which nothing is left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST_F(FeedbackDraftTest, SavingEmptyTextOrDeletingRemovesTheDraft) {
    cache.save("Something to say");
    cache.save("");
    // Saving an empty text removes the earlier draft and does not store {"feedback":""}, although
    // such a file could be loaded.
    EXPECT_FALSE(fs::exists(file));

    cache.save("Something to say");
    cache.deleteDraft();
    EXPECT_FALSE(fs::exists(file));
    cache.deleteDraft();  // nothing there: nothing happens
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(FeedbackDraftTest, WithoutAFolderNothingIsReadOrWritten) {
    // A cache without a path accepts the same calls and does nothing.
    const FeedbackCache nowhere(std::nullopt);
    nowhere.save("Lost");
    nowhere.deleteDraft();
    EXPECT_EQ(nowhere.load(), std::nullopt);

    // A folder that cannot be made: a file stands in its way.
    write("occupied");
    const FeedbackCache blocked(file / ".feedback.json");
    blocked.save("Lost");
    EXPECT_EQ(blocked.load(), std::nullopt);
    // The failed save must leave the file that blocks the path as it was.
    EXPECT_EQ(test::contentsOf(file), "occupied");
}

TEST_F(FeedbackDraftTest, TheStandardDraftLivesInTheSupportFolder) {
    const FeedbackCache standard;
    // The path is optional, so it is asserted before the next line dereferences it.
    ASSERT_TRUE(standard.file());
    EXPECT_EQ(standard.file()->filename(), ".feedback.json");
    standard.save("In the support folder");
    EXPECT_EQ(FeedbackCache().load(), "In the support folder");
    // This draft lies outside the fixture's temporary folder, so the test removes it itself.
    standard.deleteDraft();
}

}  // namespace
}  // namespace penloom
