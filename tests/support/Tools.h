#pragma once

#include <string>
#include <vector>

namespace test {

struct ToolResult {
    int exitCode;        ///< -1 when a signal ended the program.
    std::string output;  ///< Standard output; standard error goes to the test's own.
};

/// Whether a program is on the PATH.
[[nodiscard]] bool hasTool(const std::string& name);

/// Runs a program with its arguments and waits for it.
ToolResult runTool(const std::vector<std::string>& command);

/// Runs a program on `bytes`, which are put into a temporary file whose path replaces the argument `fileName`.
ToolResult runToolOnFile(std::vector<std::string> command, const std::string& fileName, std::string_view bytes);

}  // namespace test

/// Skips the test when an outside program is not installed.
#define SKIP_WITHOUT_TOOL(name)                                                                                        \
    if (!::test::hasTool(name))                                                                                        \
    GTEST_SKIP() << (name) << " is not installed; run scripts/setup"
