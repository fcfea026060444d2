#include "Penloom/inspector/model/TypedNumber.h"

#include "platform/base/NumberText.h"

#include <string>

namespace penloom {

std::optional<double> parseTypedNumber(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if (c == ',')
            kept.push_back('.');
        else if ((c >= '0' && c <= '9') || c == '.' || c == '-')
            kept.push_back(c);
    }
    // A sign may only lead, and the number needs a digit: "5." and ".5" read, "." and "-" do not.
    if (kept.find_first_of("0123456789") == std::string::npos || kept.find('-', 1) != std::string::npos)
        return std::nullopt;
    const std::string_view digits = kept.front() == '-' ? std::string_view(kept).substr(1) : std::string_view(kept);
    if (digits.front() == '.' || digits.back() == '.') {
        // from_chars-based parsing rejects a bare leading or trailing point; pad it with a zero.
        std::string padded = kept.front() == '-' ? "-" : "";
        padded += digits.front() == '.' ? "0" : "";
        padded += digits;
        padded += digits.back() == '.' ? "0" : "";
        return platform::parseNumber(padded);
    }
    return platform::parseNumber(kept);
}

}  // namespace penloom
