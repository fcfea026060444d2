#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// A 128-bit identity; all zeros by default.
struct Uuid {
    std::array<std::uint8_t, 16> bytes{};

    /// A new random (version 4) identity.
    [[nodiscard]] static Uuid random();
    /// Reads the 36-character hyphenated form, in either letter case.
    [[nodiscard]] static std::optional<Uuid> parse(std::string_view text);
    /// The 36-character hyphenated form with upper-case digits.
    [[nodiscard]] std::string toString() const;

    auto operator<=>(const Uuid&) const = default;
};

}  // namespace platform
