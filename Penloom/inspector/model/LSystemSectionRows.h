#pragma once

#include "Penloom/engines/generative/LSystemType.h"
#include "Penloom/foundation/parameters/ParameterDescriptor.h"
#include "platform/base/ClosedRange.h"

#include <optional>
#include <string_view>
#include <vector>

namespace penloom {

class LSystemConfig;
class PatternConfig;

/// The rows of the L-system section below its type menu: the iterations up to the type's cap, the angle, the skew of
/// the two botanical systems and the variation of the systems with stochastic rules.
struct LSystemSectionRows {
    /// One titled group of the type menu.
    struct MenuGroup {
        std::string_view titleKey;
        std::vector<LSystemType> types;
    };

    /// The type menu's groups, in the order shown.
    [[nodiscard]] static const std::vector<MenuGroup>& menuGroups();
    /// The configuration with another type, starting from its own iterations and angle; skew and seed stay.
    [[nodiscard]] static LSystemConfig withType(const LSystemConfig& config, LSystemType type);
    /// The range of the skew row; none for the types that have no such row.
    [[nodiscard]] static std::optional<platform::ClosedRange<double>> skewRange(LSystemType type);
    /// Whether the type has stochastic rules, so that a seed changes its drawing.
    [[nodiscard]] static bool hasVariation(LSystemType type);

    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);
};

}  // namespace penloom
