#pragma once

#include <string>
#include <vector>

namespace penloom {

/// `base` when no existing name is equal to it (case-sensitive), else `base` followed by a space and the first number
/// from 2 on that gives a name not yet taken.
[[nodiscard]] std::string uniqueLayerName(const std::string& base, const std::vector<std::string>& existingNames);

/// The name from which a duplicate's name is made: the source's name less every trailing " <digits>" and " Copy",
/// taken off in any order; the name itself when nothing would be left.
[[nodiscard]] std::string duplicateBaseName(const std::string& name);

}  // namespace penloom
