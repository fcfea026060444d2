#pragma once

#include "Penloom/document/PenloomDocument.h"
#include "Penloom/document/selection/DocumentSelection.h"

namespace penloom {

/// Removes a mask from a layer as one undoable edit, and deselects it. Does nothing when the layer has no such mask.
/// `undoManager` may be null.
void removeMask(platform::Uuid id, const LayerPtr& layer, PenloomDocument& document, DocumentSelection& selection,
                platform::UndoManager* undoManager);

}  // namespace penloom
