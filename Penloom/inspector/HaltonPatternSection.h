#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a Halton layer: the rows of `HaltonSectionRows`. The element section stands below it.
class HaltonPatternSection final : public DedicatedPatternSection {
public:
    HaltonPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    HaltonPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                         QWidget* parent = nullptr);
};

}  // namespace penloom
