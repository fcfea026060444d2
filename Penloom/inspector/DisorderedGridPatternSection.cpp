/*
 * Binds the shared section frame to the disordered grid by handing the base class two things: the
 * configuration type to accept and the function that lists the rows.
 */
#include "Penloom/inspector/DisorderedGridPatternSection.h"

#include "Penloom/inspector/model/DisorderedGridSectionRows.h"
#include "Penloom/patterns/grids/DisorderedGridConfig.h"

namespace penloom {

// `typeid` of a class needs its full definition, which is why the configuration's header is
// included.
DisorderedGridPatternSection::DisorderedGridPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                                           QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(DisorderedGridConfig), &DisorderedGridSectionRows::rows,
                              random, parent) {}

// Same type and rows as above; only the route of the edits differs.
DisorderedGridPatternSection::DisorderedGridPatternSection(LayerPtr layer, PatternEditProtocol& protocol,
                                                           RandomSource& random, QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(DisorderedGridConfig),
                              &DisorderedGridSectionRows::rows, random, parent) {}

}  // namespace penloom
