/*
 * Reads a colour from attribute text by its form: a leading `#`, a leading `rgb`, or else a name
 * from a short table. In the result, 1 is the full strength of a component; text that fits no form
 * gives no colour.
 */
#include "Penloom/svg/syntax/SVGColor.h"

#include "Penloom/svg/syntax/Tokens.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

namespace penloom::svg {

using platform::Color;

namespace {

constexpr double kFullByte = 255;
constexpr double kFullPercentage = 100;

// Names must be in lower case here, because the lookup lowers only the text it is given.
constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"black", {0, 0, 0}}, {"white", {1, 1, 1}},      {"red", {1, 0, 0}},        {"green", {0, 0.5, 0}},
    {"blue", {0, 0, 1}},  {"gray", {0.5, 0.5, 0.5}}, {"grey", {0.5, 0.5, 0.5}}, {"yellow", {1, 1, 0}},
    {"cyan", {0, 1, 1}},  {"magenta", {1, 0, 1}},
};

std::optional<Color> parseHexColor(std::string_view text) {
    const bool isShortForm = text.size() == 3 || text.size() == 4;
    std::string digits;
    for (const char digit : text)
        digits.append(isShortForm ? 2 : 1, digit);
    if (digits.starts_with('+'))
        digits.erase(0, 1);
    std::uint32_t bits = 0;
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, bits, 16);
    // from_chars stops at the first character that is no hexadecimal digit, so the whole text must
    // have been used up.
    if (error != std::errc{} || end != last)
        return std::nullopt;
    // Eight digits end in the opacity, which a pen does not have.
    if (digits.size() == 8)
        bits >>= 8;
    // `#f80` was doubled to ff8800, which gives 255/255 = 1, 136/255 = 0.533 and 0.
    const auto component = [&](int shift) { return (bits >> shift & 0xFF) / kFullByte; };
    return Color{component(16), component(8), component(0)};
}

std::optional<Color> parseRGBColor(std::string_view text) {
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')');
    // This covers a missing `(` too, since npos is greater than any position.
    if (close == std::string_view::npos || open > close)
        return std::nullopt;
    std::string arguments(text.substr(open + 1, close - open - 1));
    // The list reader would leave out `50%` as unreadable, so the signs are removed first. One
    // sign anywhere makes all three components percentages.
    std::erase(arguments, '%');
    const std::vector<double> components = parseNumberList(arguments);
    if (components.size() < 3)
        return std::nullopt;
    const double full = text.find('%') == std::string_view::npos ? kFullByte : kFullPercentage;
    return Color{components[0] / full, components[1] / full, components[2] / full};
}

}  // namespace

std::optional<Color> parseColor(std::string_view text) {
    text = trimBlanks(text);
    if (text.starts_with('#'))
        return parseHexColor(text.substr(1));
    if (text.starts_with("rgb"))
        return parseRGBColor(text);
    for (const auto& [name, color] : kNamedColors)
        if (std::ranges::equal(text, name, {}, lowerCased))
            return color;
    return std::nullopt;
}

}  // namespace penloom::svg
