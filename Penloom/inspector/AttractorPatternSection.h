#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a attractor layer: the rows of `AttractorSectionRows`.
class AttractorPatternSection final : public DedicatedPatternSection {
public:
    AttractorPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    AttractorPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                            QWidget* parent = nullptr);
};

}  // namespace penloom
