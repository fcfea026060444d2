/*
 * Ties the shared section frame to the flow field through its configuration type and row function,
 * and adds no state or behaviour.
 */
#include "Penloom/inspector/FlowFieldPatternSection.h"

#include "Penloom/inspector/model/FlowFieldSectionRows.h"
#include "Penloom/patterns/fields/FlowFieldConfig.h"

namespace penloom {

// The type and the row function belong together: the rows are meant for configurations of exactly
// this type.
FlowFieldPatternSection::FlowFieldPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                                 QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(FlowFieldConfig), &FlowFieldSectionRows::rows, random,
                              parent) {}

// The same pair again, with edits sent through a given protocol.
FlowFieldPatternSection::FlowFieldPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                                 QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(FlowFieldConfig), &FlowFieldSectionRows::rows, random,
                              parent) {}

}  // namespace penloom
