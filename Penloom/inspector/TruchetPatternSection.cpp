/*
 * Sets up the shared section base for `TruchetConfig` layers: each constructor passes on the
 * layer, the configuration's type and the function that builds the rows, and the two differ only
 * in handing over a document editor or an edit protocol.
 */
#include "Penloom/inspector/TruchetPatternSection.h"

#include "Penloom/inspector/model/TruchetSectionRows.h"
#include "Penloom/patterns/tilings/TruchetConfig.h"

namespace penloom {

TruchetPatternSection::TruchetPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                             QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(TruchetConfig), &TruchetSectionRows::rows, random,
                              parent) {}

TruchetPatternSection::TruchetPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                             QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(TruchetConfig), &TruchetSectionRows::rows, random,
                              parent) {}

}  // namespace penloom
