#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a warped-grid layer: the rows of `WarpedGridSectionRows`.
class WarpedGridPatternSection final : public DedicatedPatternSection {
public:
    WarpedGridPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    WarpedGridPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                             QWidget* parent = nullptr);
};

}  // namespace penloom
