#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a doodles layer: the rows of `DoodlesSectionRows`.
class DoodlesPatternSection final : public DedicatedPatternSection {
public:
    DoodlesPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    DoodlesPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                          QWidget* parent = nullptr);
};

}  // namespace penloom
