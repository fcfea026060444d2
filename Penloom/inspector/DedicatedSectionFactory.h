#pragma once

#include "Penloom/document/layer/Layer.h"
#include "Penloom/patterns/catalog/PatternKind.h"

class QWidget;

namespace penloom {

class PatternEditProtocol;
class RandomSource;

/// Makes the section of a kind's own, for the kinds whose row in `KindEditorTable` says it is built.
struct DedicatedSectionFactory {
    /// The kind's section over the layer, or null for a kind without one.
    [[nodiscard]] static QWidget* make(PatternKind kind, const LayerPtr& layer, PatternEditProtocol& protocol,
                                       RandomSource& random);
};

}  // namespace penloom
