#pragma once

#include <optional>
#include <string_view>

namespace penloom::svg {

/// The suffix of a length.
enum class SVGLengthUnit { none, mm, cm, in, px, pt, pc };

/// A number with its unit. Only a page's size is converted; elsewhere `value` counts user units, whatever the suffix.
struct SVGLength {
    double value = 0;
    SVGLengthUnit unit = SVGLengthUnit::none;

    bool operator==(const SVGLength&) const = default;
};

/// Reads a length; none for a percentage, an unknown suffix or a number that is not finite.
[[nodiscard]] std::optional<SVGLength> parseLength(std::string_view text);

/// A page length in millimetres. A bare number is millimetres already; a pixel is 1/96 inch.
[[nodiscard]] double lengthInMillimetres(SVGLength length) noexcept;

}  // namespace penloom::svg
