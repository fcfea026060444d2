#pragma once

#include <filesystem>

namespace platform {

/// Where the program keeps its files, by the XDG base directory rules. Nothing is created.
class Directories {
public:
    [[nodiscard]] static std::filesystem::path config();     ///< Settings.
    [[nodiscard]] static std::filesystem::path cache();      ///< What can be made again.
    [[nodiscard]] static std::filesystem::path data();       ///< The user's data folder, shared by all programs.
    [[nodiscard]] static std::filesystem::path support();    ///< Our folder in `data()`: custom fonts, drafts.
    [[nodiscard]] static std::filesystem::path temporary();  ///< The system's folder for short-lived files.

    /// The shipped resources: `$PENLOOM_RESOURCES`, else share/penloom next to the program's folder, else the one
    /// under the install prefix.
    [[nodiscard]] static std::filesystem::path resources();
};

}  // namespace platform
