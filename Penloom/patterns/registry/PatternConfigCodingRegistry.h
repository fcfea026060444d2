#pragma once

#include "Penloom/patterns/catalog/PatternKind.h"
#include "Penloom/patterns/config/PatternConfig.h"

#include <cstdint>

namespace penloom {

/// The built-in presets of each kind, and the identity of configurations whose type is only known at run time.
/// Any thread may call it.
class PatternConfigCodingRegistry {
public:
    PatternConfigCodingRegistry() = delete;

    /// Whether the program can configure and draw `kind`.
    [[nodiscard]] static bool isAvailable(PatternKind kind);
    /// The available kinds, in the catalogue's order.
    [[nodiscard]] static std::vector<PatternKind> availableKinds();

    /// The presets, the default first, read on first use. Empty only for a kind that is not available.
    [[nodiscard]] static const std::vector<PatternConfigPtr>& presets(PatternKind kind);
    /// The preset at an index, or the first when there is no such index. Throws `PatternUnavailableError`.
    [[nodiscard]] static PatternConfigPtr config(PatternKind kind, std::int64_t presetIndex = 0);

    /// Whether both are equal configurations of the same kind; false for those that belong to no kind.
    [[nodiscard]] static bool isEqual(const PatternConfig& first, const PatternConfig& second);
    /// The compact, key-sorted text of {"config": …}: equal configurations give equal bytes. Throws `JsonError`.
    [[nodiscard]] static std::string stableJSONData(const PatternConfig& config);
};

}  // namespace penloom
