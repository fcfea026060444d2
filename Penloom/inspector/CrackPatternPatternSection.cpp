/*
 * Joins CrackPatternConfig and the rows of CrackPatternSectionRows to the generic parameter
 * section, which creates the view and renews its descriptors.
 */
#include "Penloom/inspector/CrackPatternPatternSection.h"

#include "Penloom/inspector/model/CrackPatternSectionRows.h"
#include "Penloom/patterns/simulation/CrackPatternConfig.h"

namespace penloom {

// The type is given through typeid, whose object lives until the program ends, so passing it by
// reference is sound.
CrackPatternPatternSection::CrackPatternPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                                       QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(CrackPatternConfig), &CrackPatternSectionRows::rows,
                              random, parent) {}

// Takes a protocol in place of the editor; a change to the type or rows above belongs here too.
CrackPatternPatternSection::CrackPatternPatternSection(LayerPtr layer, PatternEditProtocol& protocol,
                                                       RandomSource& random, QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(CrackPatternConfig), &CrackPatternSectionRows::rows,
                              random, parent) {}

}  // namespace penloom
