#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a disordered-grid layer: the rows of `DisorderedGridSectionRows`.
class DisorderedGridPatternSection final : public DedicatedPatternSection {
public:
    DisorderedGridPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                 QWidget* parent = nullptr);
    DisorderedGridPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                 QWidget* parent = nullptr);
};

}  // namespace penloom
