/*
 * Runs a script that looks for patch leftovers on small git repositories and checks its exit code
 * and output. Each repository is built in a temporary folder from a parameter that keeps files
 * added to the index apart from files that merely lie in the working copy. The same kind of file
 * is a fault in the first group and none in the second.
 */
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/Tools.h"

#include <gmock/gmock.h>

#include <fstream>

namespace {

struct LeftoverTree {
    const char* name;
    std::vector<const char*> tracked;    ///< Paths below the root, added to the index.
    std::vector<const char*> untracked;  ///< Paths below the root, left out of it.
    const char* leftover;                ///< The path that the check names; none for a clean tree.
};

class CheckLeftoversTest : public testing::TestWithParam<LeftoverTree> {};

TEST_P(CheckLeftoversTest, RefusesATrackedPatchLeftover) {
    SKIP_WITHOUT_TOOL("git");
    const platform::TemporaryDirectory root;
    // The files all get the same contents, so only the path and the index can make a difference.
    const auto write = [&](const char* path) {
        std::filesystem::create_directories((root.path() / path).parent_path());
        std::ofstream(root.path() / path) << "int x;\n";
    };
    ASSERT_EQ(test::runTool({"git", "-c", "init.defaultBranch=main", "init", "-q", root.path()}).exitCode, 0);
    for (const char* path : GetParam().tracked) {
        write(path);
        // Nothing is committed: the index is enough for the check, and git needs no user name or
        // mail address for it.
        ASSERT_EQ(test::runTool({"git", "-C", root.path(), "add", path}).exitCode, 0) << path;
    }
    for (const char* path : GetParam().untracked)
        write(path);
    // Error output is joined in, so the empty output expected of a clean tree covers both streams.
    const test::ToolResult result = test::runTool({"sh", "-c", "\"$0\" \"$1\" 2>&1", CHECK_LEFTOVERS, root.path()});
    if (const char* leftover = GetParam().leftover) {
        EXPECT_EQ(result.exitCode, 1) << result.output;
        // The spaces and the line break enclose the path, so a longer path that merely ends in it
        // does not match.
        EXPECT_THAT(result.output, testing::HasSubstr(std::string("  ") + leftover + "\n"));
    } else {
        EXPECT_EQ(result.exitCode, 0) << result.output;
        EXPECT_EQ(result.output, "");
    }
}

// The clean tree holds names that contain "orig" and "rej" without ending in them, so a search for
// these letters anywhere in a path would fail.
INSTANTIATE_TEST_SUITE_P(
    Trees, CheckLeftoversTest,
    testing::Values(
        LeftoverTree{"Clean", {"tests/engines/TurtleTest.cpp", "docs/origins.md", "tools/rej.py"}, {}, nullptr},
        // What a patch leaves in a working copy is no fault until it is added.
        LeftoverTree{"UntrackedLeftovers",
                     {"tests/engines/TurtleTest.cpp"},
                     {"tests/engines/TurtleTest.cpp.orig", "tests/engines/TurtleTest.cpp.rej"},
                     nullptr},
        LeftoverTree{"ATrackedOrig",
                     {"tests/engines/TurtleTest.cpp", "tests/engines/TurtleTest.cpp.orig"},
                     {},
                     "tests/engines/TurtleTest.cpp.orig"},
        LeftoverTree{"ATrackedRej", {"Penloom/Layer.cpp", "Penloom/Layer.cpp.rej"}, {}, "Penloom/Layer.cpp.rej"},
        LeftoverTree{"AtTheTop", {"CMakeLists.txt.orig"}, {}, "CMakeLists.txt.orig"}),
    [](const testing::TestParamInfo<LeftoverTree>& info) { return std::string(info.param.name); });

}  // namespace
