/*
 * Gives the shared section frame the field-grid configuration type and the function that lists its
 * rows; nothing else is specific to this kind.
 */
#include "Penloom/inspector/FieldGridPatternSection.h"

#include "Penloom/inspector/model/FieldGridSectionRows.h"
#include "Penloom/patterns/grids/FieldGridConfig.h"

namespace penloom {

// The layer pointer is taken by value and moved on, so no second copy of it is made here.
FieldGridPatternSection::FieldGridPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                                 QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(FieldGridConfig), &FieldGridSectionRows::rows, random,
                              parent) {}

// Must name the same type and rows as the constructor above.
FieldGridPatternSection::FieldGridPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                                 QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(FieldGridConfig), &FieldGridSectionRows::rows, random,
                              parent) {}

}  // namespace penloom
