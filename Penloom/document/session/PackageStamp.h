#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>

namespace penloom {

/// Tells one state on disk of a package's model file from another: every save writes a new file, so a save by anybody
/// changes it. A value; compare two to see whether the package has been written in between.
struct PackageStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t modifiedNanoseconds = 0;
    std::int64_t changedNanoseconds = 0;
    std::int64_t size = 0;

    /// That of the package at `path`; none when it has no model file.
    [[nodiscard]] static std::optional<PackageStamp> of(const std::filesystem::path& path);

    bool operator==(const PackageStamp&) const = default;
};

}  // namespace penloom
