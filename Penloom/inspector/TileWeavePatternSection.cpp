/*
 * Ties the general pattern section to tile-weave layers by passing the type of `TileWeaveConfig`
 * and the function that supplies its rows; all behaviour comes from the base class.
 */
#include "Penloom/inspector/TileWeavePatternSection.h"

#include "Penloom/inspector/model/TileWeaveSectionRows.h"
#include "Penloom/patterns/tilings/TileWeaveConfig.h"

namespace penloom {

TileWeavePatternSection::TileWeavePatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                                 QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(TileWeaveConfig), &TileWeaveSectionRows::rows, random,
                              parent) {}

// Differs from the constructor above only in taking an edit protocol in place of a document
// editor.
TileWeavePatternSection::TileWeavePatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                                 QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(TileWeaveConfig), &TileWeaveSectionRows::rows, random,
                              parent) {}

}  // namespace penloom
