#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>

namespace platform {

/// The stored names of an enumeration's cases, in the order of their declaration.
template <typename... Names>
[[nodiscard]] constexpr auto nameTable(Names... names) {
    return std::array<std::string_view, sizeof...(Names)>{names...};
}

/// An enumeration numbered from 0 that is coded by case name. It declares its names beside it:
///
///     enum class PageOrientation { portrait, landscape };
///     constexpr auto caseNames(PageOrientation) { return platform::nameTable("portrait", "landscape"); }
template <typename Enum>
concept NamedEnum = std::is_enum_v<Enum> && requires(Enum value) {
    caseNames(value);
};

/// The stored name of a case.
template <NamedEnum Enum>
[[nodiscard]] constexpr std::string_view caseName(Enum value) {
    return caseNames(value).at(static_cast<std::size_t>(value));
}

/// Every case, in the order of declaration.
template <NamedEnum Enum>
[[nodiscard]] constexpr auto allCases() {
    std::array<Enum, caseNames(Enum{}).size()> cases{};
    for (std::size_t i = 0; i < cases.size(); ++i)
        cases[i] = static_cast<Enum>(i);
    return cases;
}

/// The case with a stored name; none for an unknown name.
template <NamedEnum Enum>
[[nodiscard]] constexpr std::optional<Enum> caseNamed(std::string_view name) {
    for (const Enum value : allCases<Enum>())
        if (caseName(value) == name)
            return value;
    return std::nullopt;
}

}  // namespace platform
