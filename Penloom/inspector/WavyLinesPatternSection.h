#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a wavy-lines layer: the rows of `WavyLinesSectionRows`.
class WavyLinesPatternSection final : public DedicatedPatternSection {
public:
    WavyLinesPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    WavyLinesPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                            QWidget* parent = nullptr);
};

}  // namespace penloom
