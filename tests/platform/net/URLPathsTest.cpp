#include "platform/base/Error.h"
#include "platform/net/URLPaths.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(URLPathsTest, FileURLsNameTheAbsolutePath) {
    EXPECT_EQ(fileURL("/tmp/a b/c%d"), "file:///tmp/a%20b/c%25d");
    EXPECT_EQ(pathOfFileURL(fileURL("/tmp/a b/c%d")), std::filesystem::path("/tmp/a b/c%d"));
    EXPECT_EQ(fileURL("x"), "file://" + (std::filesystem::current_path() / "x").string());
}

// A stored record may name an empty path ("file:.."); writing it back must fail as every error of outside input does.
TEST(URLPathsTest, APathWithoutAnAbsoluteFormIsAnErrorOfOurOwn) {
    const auto path = pathOfFileURL("file:..");
    ASSERT_EQ(path, std::filesystem::path());
    EXPECT_THROW((void)fileURL(*path), Error);
}

}  // namespace
}  // namespace platform
