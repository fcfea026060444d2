#pragma once

#include <filesystem>

namespace platform {

/// A new folder that only the user can read, removed with its contents when this object goes.
class TemporaryDirectory {
public:
    /// Throws `FileError`.
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    [[nodiscard]] const std::filesystem::path& path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace platform
