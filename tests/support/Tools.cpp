/*
 * Runs outside programs through the shell and collects their exit code and output. `runTool`
 * quotes each word and reads the pipe to its end; `hasTool` and `runToolOnFile` build on it.
 */
#include "tests/support/Tools.h"

#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"

#include <algorithm>
#include <sys/wait.h>

#include <cstdio>
#include <stdexcept>

namespace test {
namespace {

std::string shellQuoted(const std::string& word) {
    std::string quoted = "'";
    // A quote cannot stand inside single quotes, so it closes them, adds an escaped quote and
    // reopens them: it's becomes 'it'\''s'.
    for (const char c : word)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "' ";
}

}  // namespace

bool hasTool(const std::string& name) {
    // `command` is built into the shell, which `popen` starts.
    return runTool({"command", "-v", name}).exitCode == 0;
}

ToolResult runTool(const std::vector<std::string>& command) {
    std::string line;
    for (const std::string& word : command)
        line += shellQuoted(word);
    std::FILE* pipe = ::popen(line.c_str(), "r");
    if (!pipe)
        throw std::runtime_error("cannot run " + line);

    std::string output;
    char buffer[4096];
    while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, pipe))
        output.append(buffer, count);
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

ToolResult runToolOnFile(std::vector<std::string> command, const std::string& fileName, std::string_view bytes) {
    const platform::TemporaryDirectory folder;
    platform::writeFileAtomically(folder.path() / fileName, bytes);
    // Only arguments equal to the whole name are replaced. `folder` outlives the run, since
    // `runTool` waits.
    std::ranges::replace(command, fileName, (folder.path() / fileName).string());
    return runTool(command);
}

}  // namespace test
