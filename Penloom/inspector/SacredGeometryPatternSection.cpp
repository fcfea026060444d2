/*
 * Supplies the shared dedicated section with the sacred-geometry configuration type and its row
 * builder, and adds no behaviour of its own.
 */
#include "Penloom/inspector/SacredGeometryPatternSection.h"

#include "Penloom/inspector/model/SacredGeometrySectionRows.h"
#include "Penloom/patterns/shapes/SacredGeometryConfig.h"

namespace penloom {

SacredGeometryPatternSection::SacredGeometryPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                                           QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(SacredGeometryConfig), &SacredGeometrySectionRows::rows,
                              random, parent) {}

// Uses the same type and rows as the constructor above; the caller gives an edit protocol here in
// place of a document editor.
SacredGeometryPatternSection::SacredGeometryPatternSection(LayerPtr layer, PatternEditProtocol& protocol,
                                                           RandomSource& random, QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(SacredGeometryConfig),
                              &SacredGeometrySectionRows::rows, random, parent) {}

}  // namespace penloom
