#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"

namespace penloom {

class PatternConfig;

/// The rows of the tile-weave section, always all shown whatever the style: the style, the columns, the rows, the
/// strokes per bundle and the variation row.
struct TileWeaveSectionRows {
    [[nodiscard]] static ParameterDescriptors rows(const PatternConfig& config);
};

}  // namespace penloom
