#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a flow-field layer: the rows of `FlowFieldSectionRows`.
class FlowFieldPatternSection final : public DedicatedPatternSection {
public:
    FlowFieldPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    FlowFieldPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                            QWidget* parent = nullptr);
};

}  // namespace penloom
