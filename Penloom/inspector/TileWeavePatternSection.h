#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a tile-weave layer: the rows of `TileWeaveSectionRows`.
class TileWeavePatternSection final : public DedicatedPatternSection {
public:
    TileWeavePatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    TileWeavePatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                            QWidget* parent = nullptr);
};

}  // namespace penloom
