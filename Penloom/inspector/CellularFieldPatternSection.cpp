/*
 * Supplies the generic parameter section with what is particular to CellularFieldConfig: its type
 * and the function that lists its rows. Layout and refreshing stay in the base class.
 */
#include "Penloom/inspector/CellularFieldPatternSection.h"

#include "Penloom/inspector/model/CellularFieldSectionRows.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"

namespace penloom {

// The row function is passed, not its result, so the base can call it again for a changed
// configuration.
CellularFieldPatternSection::CellularFieldPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                                         QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(CellularFieldConfig), &CellularFieldSectionRows::rows,
                              random, parent) {}

// Passes the given protocol on, with the same type and rows as above.
CellularFieldPatternSection::CellularFieldPatternSection(LayerPtr layer, PatternEditProtocol& protocol,
                                                         RandomSource& random, QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(CellularFieldConfig), &CellularFieldSectionRows::rows,
                              random, parent) {}

}  // namespace penloom
