/*
 * Shortens UTF-8 text without splitting characters, by stepping over continuation bytes.
 */
#include "platform/base/TextExcerpt.h"

namespace platform {
namespace {

constexpr bool isContinuationByte(char byte) noexcept {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::string_view utf8Prefix(std::string_view text, std::size_t maxBytes) noexcept {
    if (text.size() <= maxBytes)
        return text;
    std::size_t end = maxBytes;
    // `text[end]` is the first byte dropped. If it continues a character, the cut moves back to
    // that character's start.
    while (end > 0 && isContinuationByte(text[end]))
        --end;
    return text.substr(0, end);
}

std::string excerpt(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes)
        return std::string(text);
    constexpr std::string_view kEllipsis = "…";
    // With 64 bytes allowed, the end gets 21 and the start 43; the ellipsis comes on top.
    const std::size_t endBytes = maxBytes / 3;
    std::size_t endStart = text.size() - endBytes;
    while (endStart < text.size() && isContinuationByte(text[endStart]))
        ++endStart;
    return std::string(utf8Prefix(text, maxBytes - endBytes)) + std::string(kEllipsis) +
           std::string(text.substr(endStart));
}

}  // namespace platform
