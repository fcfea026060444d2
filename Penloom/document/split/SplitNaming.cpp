/*
 * Builds layer names by plain string work that keeps no state between calls. A name is cut into
 * base and suffix, the suffix is counted up, and both are joined again. The chain repeats this on
 * its own copy of the name list, so that a later step sees the names given before it.
 */
#include "Penloom/document/split/SplitNaming.h"

#include <algorithm>
#include <cstdint>

namespace penloom::split_naming {
namespace {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSuffix(const std::string& text) {
    // The empty test has to come first, because front() on an empty string is undefined; a name
    // ending in a space gets here with one.
    if (text.empty() || text.size() > 8 || !(text.front() >= 'a' && text.front() <= 'z'))
        return false;
    return std::ranges::all_of(text, [](char c) { return isLetter(c) || isDigit(c); });
}

}  // namespace

// Only the last space counts: "Rose b12" gives "Rose" and "b12", while "Rose B" stays whole
// because its last word starts with a capital.
std::pair<std::string, std::string> nameParts(const std::string& name) {
    const std::size_t space = name.rfind(' ');
    if (space == std::string::npos)
        return {name, ""};
    std::string suffix = name.substr(space + 1);
    if (!isSuffix(suffix))
        return {name, ""};
    return {name.substr(0, space), std::move(suffix)};
}

std::string joinedName(const std::string& base, const std::string& suffix) {
    return suffix.empty() ? base : base + " " + suffix;
}

std::string incrementedLetters(std::string letters) {
    // Runs from the last letter to the first, carrying past each z: "azz" turns into "aza", then
    // "aaa", and stops at the a as "baa".
    for (std::size_t i = letters.size(); i-- > 0;) {
        if (letters[i] == 'z') {
            letters[i] = 'a';
            continue;
        }
        if (static_cast<unsigned char>(letters[i]) < 0x7F)
            ++letters[i];
        return letters;
    }
    // Reached when the carry ran off the front, as "zz" became "aa" and now gives "aaa", or when
    // there were no letters.
    return "a" + letters;
}

std::string nextSuffix(const std::string& suffix) {
    if (suffix.empty())
        return "a";
    const bool numeric = isDigit(suffix.back());
    std::size_t start = suffix.size();
    // Finds where the last run of one kind begins, so that only this run counts up: "b12" splits
    // into "b" and "12" and gives "b13", "a1z" gives "a1aa".
    while (start > 0 && isDigit(suffix[start - 1]) == numeric)
        --start;
    const std::string head = suffix.substr(0, start);
    const std::string tail = suffix.substr(start);
    if (!numeric)
        return head + incrementedLetters(tail);
    // A run too long for 64 bits reads as 0, as text that is no number does.
    std::uint64_t value = 0;
    if (tail.size() <= 18)
        value = std::stoull(tail);
    return head + std::to_string(value + 1);
}

std::pair<std::string, std::string> layerNames(const std::string& name, const std::vector<std::string>& existingNames,
                                               std::size_t sourceIndex) {
    const auto [base, suffix] = nameParts(name);
    if (suffix.empty())
        return {base + " a", base + " b"};
    const bool collides = std::any_of(
        existingNames.begin() + static_cast<std::ptrdiff_t>(std::min(sourceIndex + 1, existingNames.size())),
        existingNames.end(), [&base](const std::string& each) { return nameParts(each).first == base; });
    if (!collides)
        return {name, joinedName(base, nextSuffix(suffix))};
    // The added character is of the other kind than the suffix's last one, so it starts a run of
    // its own: with a later "Rose c", "Rose b" gives "Rose b1" and "Rose b2".
    if (isLetter(suffix.back()))
        return {base + " " + suffix + "1", base + " " + suffix + "2"};
    return {base + " " + suffix + "a", base + " " + suffix + "b"};
}

std::vector<std::string> chainedNames(const std::string& name, std::vector<std::string> existingNames,
                                      std::size_t sourceIndex, std::size_t count) {
    auto [first, second] = layerNames(name, existingNames, sourceIndex);
    std::vector<std::string> names{first, second};
    if (sourceIndex < existingNames.size())
        existingNames[sourceIndex] = first;
    const auto at = [&existingNames](std::size_t index) {
        return existingNames.begin() + static_cast<std::ptrdiff_t>(std::min(index, existingNames.size()));
    };
    // The list has to mirror the layer order after each step, since the next call looks only
    // behind the position it is given. "Rose" with three new layers gives "Rose a", "Rose b",
    // "Rose c", "Rose d".
    existingNames.insert(at(sourceIndex + 1), second);
    for (std::size_t j = 2; j <= count; ++j) {
        std::string next = layerNames(names.back(), existingNames, sourceIndex + j - 1).second;
        existingNames.insert(at(sourceIndex + j), next);
        names.push_back(std::move(next));
    }
    // Drops the second name when no new layer is asked for.
    names.resize(count + 1);
    return names;
}

}  // namespace penloom::split_naming
