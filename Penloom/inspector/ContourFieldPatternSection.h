#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a contour-field layer: the rows of `ContourFieldSectionRows`.
class ContourFieldPatternSection final : public DedicatedPatternSection {
public:
    ContourFieldPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    ContourFieldPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                               QWidget* parent = nullptr);
};

}  // namespace penloom
