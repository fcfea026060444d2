#pragma once

#include "Penloom/document/layer/Layer.h"
#include "Penloom/patterns/catalog/PatternKind.h"

class QWidget;

namespace penloom {

class DocumentSelection;
class PatternEditProtocol;
class RandomSource;

/// Makes the section of a kind's own, for the kinds whose row in `KindEditorTable` says it is built.
struct DedicatedSectionFactory {
    /// The kind's section over the layer, or null for a kind without one. `selection` is the window's, for the
    /// sections whose actions select a layer.
    [[nodiscard]] static QWidget* make(PatternKind kind, const LayerPtr& layer, PatternEditProtocol& protocol,
                                       RandomSource& random, DocumentSelection* selection = nullptr);
};

}  // namespace penloom
