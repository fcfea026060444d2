#pragma once

#include "platform/base/EnumNames.h"

#include <string>
#include <vector>

namespace penloom {

/// The labels of all cases of the enumerations, in order. Each has a `displayName(Enum)` that ADL finds.
template <platform::NamedEnum... Enums>
[[nodiscard]] std::vector<std::string> optionLabels() {
    std::vector<std::string> labels;
    const auto append = [&](const auto& cases) {
        for (const auto value : cases)
            labels.push_back(displayName(value));
    };
    (append(platform::allCases<Enums>()), ...);
    return labels;
}

}  // namespace penloom
