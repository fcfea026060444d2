/*
 * Converts between colours with fractional components and their hexadecimal text. Writing scales
 * each component to a byte; reading packs the digits into one 32-bit number, red in the highest
 * byte and alpha in the lowest, and divides each byte by 255.
 */
#include "Penloom/foundation/ColorText.h"

#include "platform/base/Conversion.h"

#include <fmt/format.h>

#include <charconv>
#include <cstdint>

namespace penloom {
namespace {

constexpr double kChannelMax = 255;
constexpr std::size_t kOpaqueDigits = 6;
constexpr std::size_t kTranslucentDigits = 8;

unsigned channelByte(double component) {
    // A byte that has been through single precision can come back a hair too low, and would drop by one on every edit.
    constexpr double kRoundingSlack = 1e-4;
    // The cast drops the fraction and holds the result to 0...255: 0.5 becomes 127.5001 and then
    // 127, and 1.2 becomes 255.
    return platform::saturatingCast<std::uint8_t>(component * kChannelMax + kRoundingSlack);
}

}  // namespace

std::string hexString(const platform::Color& color) {
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", channelByte(color.red), channelByte(color.green),
                       channelByte(color.blue), channelByte(color.alpha));
}

std::optional<platform::Color> colorFromHex(std::string_view text) {
    if (text.starts_with('#'))
        text.remove_prefix(1);
    if (text.size() != kOpaqueDigits && text.size() != kTranslucentDigits)
        return std::nullopt;

    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hexadecimal digit, so "12G456" ends early
    // and is refused. Eight digits at most fit 32 bits, so overflow cannot occur.
    if (std::from_chars(text.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    // Six digits lack alpha: FF8000 is shifted to FF8000FF, fully opaque.
    if (text.size() == kOpaqueDigits)
        rgba = rgba << 8 | 0xFF;
    const auto channel = [rgba](int shift) { return (rgba >> shift & 0xFF) / kChannelMax; };
    return platform::Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace penloom
