/*
 * Gives the generic parameter section the configuration type and row function of a contour field;
 * the base class does the rest while it is constructed.
 */
#include "Penloom/inspector/ContourFieldPatternSection.h"

#include "Penloom/inspector/model/ContourFieldSectionRows.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"

namespace penloom {

// The base asks the row function for descriptors at construction and on later content refreshes,
// so the function is handed over uncalled.
ContourFieldPatternSection::ContourFieldPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                                       QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(ContourFieldConfig), &ContourFieldSectionRows::rows,
                              random, parent) {}

// Edits go through the protocol passed in; type and rows match the constructor above.
ContourFieldPatternSection::ContourFieldPatternSection(LayerPtr layer, PatternEditProtocol& protocol,
                                                       RandomSource& random, QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(ContourFieldConfig), &ContourFieldSectionRows::rows,
                              random, parent) {}

}  // namespace penloom
