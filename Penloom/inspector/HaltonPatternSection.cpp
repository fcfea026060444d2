/*
 * Configures the shared section frame for Halton layers with their configuration type and row
 * function; the element fields are edited in a section of their own.
 */
#include "Penloom/inspector/HaltonPatternSection.h"

#include "Penloom/inspector/model/HaltonSectionRows.h"
#include "Penloom/patterns/points/HaltonConfig.h"

namespace penloom {

// Rows added to `HaltonSectionRows::rows` appear without a change here.
HaltonPatternSection::HaltonPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                           QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(HaltonConfig), &HaltonSectionRows::rows, random,
                              parent) {}

// Differs from the constructor above only in who carries the edits.
HaltonPatternSection::HaltonPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                           QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(HaltonConfig), &HaltonSectionRows::rows, random,
                              parent) {}

}  // namespace penloom
