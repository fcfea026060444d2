#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A folder of read-only resources, and the facts about the program that ships them.
class Bundle {
public:
    static constexpr std::string_view kIdentifier = "com.orvane.penloom";
    static constexpr std::string_view kName = "Penloom";
    /// The release, as "1.0.0".
    [[nodiscard]] static std::string_view version() noexcept;

    /// The program's own resources.
    [[nodiscard]] static Bundle main();
    explicit Bundle(std::filesystem::path root) : root_(std::move(root)) {}

    /// Where a resource such as "presets/maze.json" is; none when it is missing or the name leads out of the bundle.
    [[nodiscard]] std::optional<std::filesystem::path> find(const std::filesystem::path& name) const;
    /// A resource's bytes. Throws `FileError`.
    [[nodiscard]] std::string read(const std::filesystem::path& name) const;

private:
    std::filesystem::path root_;
};

}  // namespace platform
