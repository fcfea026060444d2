#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace penloom {

/// The names that a split gives to its layers. A name may end in a split suffix: after its last space, 1 to 8
/// letters and digits of which the first is a lower-case letter ("Rose b12"). Letters and digits are those of ASCII;
/// other characters never belong to a suffix.
namespace split_naming {

/// The base name and the split suffix; the suffix is empty and the base is the whole name when it has none.
[[nodiscard]] std::pair<std::string, std::string> nameParts(const std::string& name);
/// The base, a space and the suffix; the base alone for an empty suffix.
[[nodiscard]] std::string joinedName(const std::string& base, const std::string& suffix);
/// "a" after nothing; a trailing number counts up ("a09" gives "a10"), trailing letters like an odometer.
[[nodiscard]] std::string nextSuffix(const std::string& suffix);
/// Counts a run of letters up by one: "a" gives "b", "z" "aa", "az" "ba".
[[nodiscard]] std::string incrementedLetters(std::string letters);
/// The source's new name and the first new layer's. Only the layers after the source are looked at for a name of
/// the same base, and only when the source already has a suffix.
[[nodiscard]] std::pair<std::string, std::string>
layerNames(const std::string& name, const std::vector<std::string>& existingNames, std::size_t sourceIndex);
/// The source's new name followed by the names of `count` new layers, named in a chain.
[[nodiscard]] std::vector<std::string> chainedNames(const std::string& name, std::vector<std::string> existingNames,
                                                    std::size_t sourceIndex, std::size_t count);

}  // namespace split_naming
}  // namespace penloom
