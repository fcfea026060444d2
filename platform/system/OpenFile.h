#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

/// Gives a system call's result, or throws its error as `std::system_error`.
template <typename Result>
Result checked(Result result) {
    if (result < 0)
        throw std::system_error(errno, std::generic_category());
    return result;
}

/// A file descriptor that is closed when this object goes.
struct OpenFile {
    OpenFile(const std::filesystem::path& path, int flags)
        : descriptor(checked(::open(path.c_str(), flags | O_CLOEXEC, 0666))) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor); }

    /// Writes all of `bytes`. Throws `std::system_error`.
    void write(std::string_view bytes) const {
        while (!bytes.empty())
            bytes.remove_prefix(
                static_cast<std::size_t>(checked(TEMP_FAILURE_RETRY(::write(descriptor, bytes.data(), bytes.size())))));
    }

    const int descriptor;
};

}  // namespace platform
