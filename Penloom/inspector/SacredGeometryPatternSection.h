#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a sacred-geometry layer: the rows of `SacredGeometrySectionRows`.
class SacredGeometryPatternSection final : public DedicatedPatternSection {
public:
    SacredGeometryPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                 QWidget* parent = nullptr);
    SacredGeometryPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                 QWidget* parent = nullptr);
};

}  // namespace penloom
