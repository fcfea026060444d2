#pragma once

#include <filesystem>
#include <vector>

namespace penloom {

/// Reads the program's arguments before any display is opened: the help, the version and the errors of the command
/// line are printed, and the program ends with them, also where there is no display. Sets the application's name and
/// version. Must run before the `QApplication` is made.
[[nodiscard]] std::vector<std::filesystem::path> documentsOnCommandLine(int argc, char** argv);

}  // namespace penloom
