/*
 * Looks up resources by relative name below one root folder and reads them whole, up to a fixed
 * size.
 */
#include "platform/system/Bundle.h"

#include "platform/system/Directories.h"
#include "platform/system/Files.h"

#include <algorithm>

namespace platform {
namespace fs = std::filesystem;

constexpr std::size_t kMaxResourceBytes = 256 << 20;

std::string_view Bundle::version() noexcept {
    return PENLOOM_VERSION;
}

Bundle Bundle::main() {
    return Bundle(Directories::resources());
}

std::optional<fs::path> Bundle::find(const fs::path& name) const {
    std::error_code ignored;
    // Joining an absolute name would replace the root, and a .. component could climb out of it.
    // The error code makes a failed check count as missing instead of throwing.
    if (name.is_absolute() || std::find(name.begin(), name.end(), "..") != name.end() ||
        !fs::exists(root_ / name, ignored))
        return std::nullopt;
    return root_ / name;
}

std::string Bundle::read(const fs::path& name) const {
    const auto path = find(name);
    if (!path)
        throw FileError(name, "read", std::make_error_code(std::errc::no_such_file_or_directory));
    return readFile(*path, kMaxResourceBytes);
}

}  // namespace platform
