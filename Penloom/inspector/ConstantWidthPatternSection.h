#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a constant-width layer: the rows of `ConstantWidthSectionRows`.
class ConstantWidthPatternSection final : public DedicatedPatternSection {
public:
    ConstantWidthPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                QWidget* parent = nullptr);
    ConstantWidthPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                QWidget* parent = nullptr);
};

}  // namespace penloom
