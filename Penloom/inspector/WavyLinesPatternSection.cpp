/*
 * Leaves the behaviour to the shared section base and supplies only the type of `WavyLinesConfig`
 * and the function that builds its rows; the layer pointer is moved on to the base, whichever of
 * editor or protocol comes with it.
 */
#include "Penloom/inspector/WavyLinesPatternSection.h"

#include "Penloom/inspector/model/WavyLinesSectionRows.h"
#include "Penloom/patterns/lines/WavyLinesConfig.h"

namespace penloom {

WavyLinesPatternSection::WavyLinesPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                                 QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(WavyLinesConfig), &WavyLinesSectionRows::rows, random,
                              parent) {}

WavyLinesPatternSection::WavyLinesPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                                 QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(WavyLinesConfig), &WavyLinesSectionRows::rows, random,
                              parent) {}

}  // namespace penloom
