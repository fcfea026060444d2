#pragma once

#include <filesystem>
#include <vector>

namespace penloom {

/// The packages that were opened or saved last, kept in the user's settings.
class RecentDocuments {
public:
    static constexpr std::size_t kMaxCount = 10;

    RecentDocuments() = delete;

    /// The most recent first. Some may no longer exist.
    [[nodiscard]] static std::vector<std::filesystem::path> paths();
    /// Puts a package at the front.
    static void note(const std::filesystem::path& path);
};

}  // namespace penloom
