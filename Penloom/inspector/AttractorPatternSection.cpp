/*
 * Binds the generic parameter section to AttractorConfig and to the row function of
 * AttractorSectionRows; the base class builds and refreshes the rows.
 */
#include "Penloom/inspector/AttractorPatternSection.h"

#include "Penloom/inspector/model/AttractorSectionRows.h"
#include "Penloom/patterns/simulation/AttractorConfig.h"

namespace penloom {

// The configuration type and the row function must stay a pair, because the base calls that
// function with the configuration it finds.
AttractorPatternSection::AttractorPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                                 QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(AttractorConfig), &AttractorSectionRows::rows, random,
                              parent) {}

// Differs from the other constructor only in taking an existing edit protocol by reference.
AttractorPatternSection::AttractorPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                                 QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(AttractorConfig), &AttractorSectionRows::rows, random,
                              parent) {}

}  // namespace penloom
