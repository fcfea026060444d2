#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a crack-pattern layer: the rows of `CrackPatternSectionRows`.
class CrackPatternPatternSection final : public DedicatedPatternSection {
public:
    CrackPatternPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    CrackPatternPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                               QWidget* parent = nullptr);
};

}  // namespace penloom
