#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"

namespace penloom {

class PatternConfig;
class RidgelineConfig;

/// The rows of the ridgeline section, in two runs around the imported table's block: the mode, the source and the
/// rows of a procedural source above it, the geometry that every source shares below it.
struct RidgelineSectionRows {
    /// What the source picker offers; derived from the configuration's source, never stored.
    enum class SourceCategory { procedural, csv };

    [[nodiscard]] static SourceCategory sourceCategory(const RidgelineConfig& config);
    /// The mode switch, the source and procedural type pickers, and the chosen procedural source's rows.
    [[nodiscard]] static ParameterDescriptors sourceRows(const PatternConfig& config);
    /// Row and sample counts (not for a table), amplitude, row spacing, width and hidden lines.
    [[nodiscard]] static ParameterDescriptors geometryRows(const PatternConfig& config);
    /// Whether the imported table's block stands between the two runs.
    [[nodiscard]] static bool showsTableBlock(const PatternConfig& config);
};

}  // namespace penloom
