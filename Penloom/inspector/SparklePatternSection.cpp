/*
 * Ties the general pattern section to one configuration type and the function that lists its rows;
 * nothing is built or overridden here.
 */
#include "Penloom/inspector/SparklePatternSection.h"

#include "Penloom/inspector/model/SparkleSectionRows.h"
#include "Penloom/patterns/points/SparkleConfig.h"

namespace penloom {

SparklePatternSection::SparklePatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                             QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(SparkleConfig), &SparkleSectionRows::rows, random,
                              parent) {}

// Differs from the other constructor only in taking the edit protocol in place of the editor; the
// configuration type and rows must stay the same in both.
SparklePatternSection::SparklePatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                             QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(SparkleConfig), &SparkleSectionRows::rows, random,
                              parent) {}

}  // namespace penloom
