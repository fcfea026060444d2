#pragma once

#include "Penloom/inspector/DedicatedPatternSection.h"

namespace penloom {

/// The section of a sparkle layer: the rows of `SparkleSectionRows`.
class SparklePatternSection final : public DedicatedPatternSection {
public:
    SparklePatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent = nullptr);
    SparklePatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                          QWidget* parent = nullptr);
};

}  // namespace penloom
