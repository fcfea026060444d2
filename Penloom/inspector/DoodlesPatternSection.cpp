/*
 * Supplies the shared section frame with the doodles configuration type and row function; all
 * further behaviour is inherited.
 */
#include "Penloom/inspector/DoodlesPatternSection.h"

#include "Penloom/inspector/model/DoodlesSectionRows.h"
#include "Penloom/patterns/doodles/DoodlesConfig.h"

namespace penloom {

// The row function is passed, not called: the base class runs it whenever it needs rows for a
// configuration.
DoodlesPatternSection::DoodlesPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                             QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(DoodlesConfig), &DoodlesSectionRows::rows, random,
                              parent) {}

// Keep the type and row function equal to those above.
DoodlesPatternSection::DoodlesPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                             QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(DoodlesConfig), &DoodlesSectionRows::rows, random,
                              parent) {}

}  // namespace penloom
