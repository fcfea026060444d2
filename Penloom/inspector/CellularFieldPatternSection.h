#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a cellular-field layer: the rows of `CellularFieldSectionRows`.
class CellularFieldPatternSection final : public DedicatedPatternSection {
public:
    CellularFieldPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                QWidget* parent = nullptr);
    CellularFieldPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                QWidget* parent = nullptr);
};

}  // namespace penloom
