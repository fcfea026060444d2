#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a Truchet layer: the rows of `TruchetSectionRows`.
class TruchetPatternSection final : public DedicatedPatternSection {
public:
    TruchetPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    TruchetPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                          QWidget* parent = nullptr);
};

}  // namespace penloom
