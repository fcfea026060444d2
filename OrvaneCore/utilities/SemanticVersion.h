#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

/// A three-part version number, ordered by major, then minor, then patch.
struct SemanticVersion {
    std::int64_t major = 0;
    std::int64_t minor = 0;
    std::int64_t patch = 0;

    /// Reads up to three leading dot-separated integers ("14.x" is 14.0.0); none unless the first part is one.
    [[nodiscard]] static std::optional<SemanticVersion> parse(std::optional<std::string_view> text);
    /// The three numbers joined by dots.
    [[nodiscard]] std::string description() const;

    auto operator<=>(const SemanticVersion&) const = default;
};

}  // namespace orvane

template <>
struct std::hash<orvane::SemanticVersion> {
    std::size_t operator()(const orvane::SemanticVersion& version) const {
        return std::hash<std::string>{}(version.description());
    }
};
