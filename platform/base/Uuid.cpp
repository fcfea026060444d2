/*
 * Makes, reads and writes 16-byte identities. `parse` and `toString` share `startsGroup`, so both
 * expect hyphens before bytes 4, 6, 8 and 10.
 */
#include "platform/base/Uuid.h"

#include <fmt/core.h>

#include <charconv>
#include <random>

namespace platform {
namespace {

constexpr std::size_t kTextLength = 36;

bool startsGroup(std::size_t byteIndex) {
    return byteIndex == 4 || byteIndex == 6 || byteIndex == 8 || byteIndex == 10;
}

}  // namespace

Uuid Uuid::random() {
    thread_local std::random_device device;
    Uuid id;
    for (std::uint8_t& byte : id.bytes)
        byte = static_cast<std::uint8_t>(device());
    // Six bits are fixed here and on the next line, which leaves 122 random ones.
    id.bytes[6] = (id.bytes[6] & 0x0F) | 0x40;  // version
    id.bytes[8] = (id.bytes[8] & 0x3F) | 0x80;  // variant
    return id;
}

std::optional<Uuid> Uuid::parse(std::string_view text) {
    if (text.size() != kTextLength)
        return std::nullopt;
    Uuid id;
    const char* next = text.data();
    for (std::size_t i = 0; i < id.bytes.size(); ++i, next += 2) {
        // The length check keeps these reads in bounds: 32 digits and 4 hyphens make 36
        // characters.
        if (startsGroup(i) && *next++ != '-')
            return std::nullopt;
        // Comparing the end pointer rejects a half-valid pair such as `4G`, where reading stops
        // after one digit.
        if (std::from_chars(next, next + 2, id.bytes[i], 16).ptr != next + 2)
            return std::nullopt;
    }
    return id;
}

std::string Uuid::toString() const {
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        text += fmt::format("{}{:02X}", startsGroup(i) ? "-" : "", bytes[i]);
    return text;
}

}  // namespace platform
