/*
 * Ties the generic parameter section to ConstantWidthConfig and the rows of
 * ConstantWidthSectionRows, leaving the building and updating of the rows to the base class.
 */
#include "Penloom/inspector/ConstantWidthPatternSection.h"

#include "Penloom/inspector/model/ConstantWidthSectionRows.h"
#include "Penloom/patterns/shapes/ConstantWidthConfig.h"

namespace penloom {

// Type and row function are both fixed here, so callers choose only the layer, the means of
// editing and the random source.
ConstantWidthPatternSection::ConstantWidthPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                                         QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(ConstantWidthConfig), &ConstantWidthSectionRows::rows,
                              random, parent) {}

// Both constructors must name the same type and rows, or the section would depend on how it was
// made.
ConstantWidthPatternSection::ConstantWidthPatternSection(LayerPtr layer, PatternEditProtocol& protocol,
                                                         RandomSource& random, QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(ConstantWidthConfig), &ConstantWidthSectionRows::rows,
                              random, parent) {}

}  // namespace penloom
