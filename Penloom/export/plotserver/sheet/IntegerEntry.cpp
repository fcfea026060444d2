/*
 * Turns typed text into an integer within a given range, or into nothing when it holds no number.
 */
#include "Penloom/export/plotserver/sheet/IntegerEntry.h"

#include "platform/base/NumberText.h"

#include <algorithm>

namespace penloom {

std::optional<std::int64_t> committedInteger(std::string_view text, platform::ClosedRange<std::int64_t> range) {
    constexpr std::string_view kBlanks = " \t";
    // For blank text the search gives `npos`, which `min` cuts to the size, leaving an empty view;
    // on the next line `npos + 1` wraps to 0.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    const auto number = platform::parseInteger(text);
    // A number outside the range is moved to its nearest end: " 150 " with a range of 1 to 110
    // gives 110.
    return number ? std::optional(range.clamp(*number)) : std::nullopt;
}

}  // namespace penloom
