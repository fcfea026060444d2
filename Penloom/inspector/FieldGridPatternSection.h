#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a field-grid layer: the rows of `FieldGridSectionRows`.
class FieldGridPatternSection final : public DedicatedPatternSection {
public:
    FieldGridPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    FieldGridPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                            QWidget* parent = nullptr);
};

}  // namespace penloom
