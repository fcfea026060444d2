#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a moiré layer: the rows of `MoireSectionRows`.
class MoirePatternSection final : public DedicatedPatternSection {
public:
    MoirePatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    MoirePatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random, QWidget* parent = nullptr);
};

}  // namespace penloom
