/*
 * Gives DedicatedPatternSection the MoireConfig type and the function that lists its rows, and
 * leaves all the rest to it; the two constructors differ only in taking a DocumentEditor or a
 * PatternEditProtocol.
 */
#include "Penloom/inspector/MoirePatternSection.h"

#include "Penloom/inspector/model/MoireSectionRows.h"
#include "Penloom/patterns/multiline/MoireConfig.h"

namespace penloom {

MoirePatternSection::MoirePatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random, QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(MoireConfig), &MoireSectionRows::rows, random, parent) {}

MoirePatternSection::MoirePatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                         QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(MoireConfig), &MoireSectionRows::rows, random,
                              parent) {}

}  // namespace penloom
