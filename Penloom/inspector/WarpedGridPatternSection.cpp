/*
 * Gives the shared section base the two things that make it a warped-grid section, the
 * configuration's type and the row function; both constructors must pass the same pair, whether
 * they start from a document editor or from an edit protocol.
 */
#include "Penloom/inspector/WarpedGridPatternSection.h"

#include "Penloom/inspector/model/WarpedGridSectionRows.h"
#include "Penloom/patterns/grids/WarpedGridConfig.h"

namespace penloom {

WarpedGridPatternSection::WarpedGridPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                                   QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(WarpedGridConfig), &WarpedGridSectionRows::rows, random,
                              parent) {}

WarpedGridPatternSection::WarpedGridPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                                   QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(WarpedGridConfig), &WarpedGridSectionRows::rows,
                              random, parent) {}

}  // namespace penloom
