#include "tests/support/Tools.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using testing::HasSubstr;

/// Runs the program as from a terminal without a display, with standard error in the output.
test::ToolResult runWithoutDisplay(const std::string& arguments) {
    return test::runTool({"sh", "-c",
                          "exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \"$0\" " + arguments + " 2>&1",
                          PENLOOM_PROGRAM});
}

TEST(CommandLineTest, HelpVersionAndErrorsNeedNoDisplay) {
    const struct {
        const char* arguments;
        int exitCode;
        const char* output;
    } cases[] = {
        {"--help", 0, "DOCUMENT.penloom"},
        {"-h", 0, "The documents to open."},
        {"--version", 0, "Penloom"},
        {"--no-such-option", 1, "no-such-option"},
        {"-platform offscreen -reverse --help", 0, "DOCUMENT.penloom"},  // options for Qt are Qt's
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments);
        const test::ToolResult result = runWithoutDisplay(c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << result.output;
        EXPECT_THAT(result.output, HasSubstr(c.output));
        EXPECT_THAT(result.output, testing::Not(HasSubstr("platform plugin")));
    }
}

}  // namespace
}  // namespace penloom
