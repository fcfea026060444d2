/*
 * Makes layer names unique by numbering them and strips such numbers and copy marks to find the
 * name a duplicate starts from.
 */
#include "Penloom/inspector/model/LayerNaming.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace penloom {
namespace {

/// The length of `name` without a trailing space and run of ASCII digits; `name.size()` when there is none.
std::size_t withoutNumberSuffix(std::string_view name) {
    std::size_t digits = name.size();
    // The cast is needed because std::isdigit is undefined for negative char values, which bytes
    // of UTF-8 text can be.
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1])))
        --digits;
    // "Layer 12" gives 5, while "Layer", "12" and "Layer12" keep their full length.
    if (digits == name.size() || digits == 0 || name[digits - 1] != ' ')
        return name.size();
    return digits - 1;
}

}  // namespace

std::string uniqueLayerName(const std::string& base, const std::vector<std::string>& existingNames) {
    const auto isTaken = [&](const std::string& name) { return std::ranges::find(existingNames, name) != existingNames.end(); };
    if (!isTaken(base))
        return base;
    // Ends because the list of taken names is finite. With "Layer" and "Layer 2" taken, the result
    // is "Layer 3".
    for (int number = 2;; ++number)
        if (std::string candidate = base + " " + std::to_string(number); !isTaken(candidate))
            return candidate;
}

std::string duplicateBaseName(const std::string& name) {
    constexpr std::string_view copySuffix = " Copy";
    std::string_view rest = name;
    // Each pass takes off one suffix: "Layer Copy 2 Copy" becomes "Layer Copy 2", then "Layer
    // Copy", then "Layer". The name " Copy" would end up empty and is returned whole.
    for (;;) {
        if (const std::size_t cut = withoutNumberSuffix(rest); cut != rest.size())
            rest = rest.substr(0, cut);
        else if (rest.ends_with(copySuffix))
            rest.remove_suffix(copySuffix.size());
        else
            break;
    }
    return rest.empty() ? name : std::string(rest);
}

}  // namespace penloom
