#pragma once

#include "Penloom/document/edit/DocumentEditor.h"
#include "tests/support/document/SampleDocument.h"

#include <gtest/gtest.h>

namespace test {

/// A document of the given layers with an editor, an undo history and a selection of the first layer.
struct GestureTestDocument {
    explicit GestureTestDocument(const std::vector<penloom::LayerAttributes>& layers)
        : document(penloom::PenloomDocument::create(modelWith(layers))) {
        selection.setSelectedLayerIDs({layer()->id()});
    }

    [[nodiscard]] penloom::LayerPtr layer(std::size_t index = 0) const { return document->model().layers.at(index); }

    std::shared_ptr<penloom::PenloomDocument> document;
    platform::UndoManager undoManager;
    penloom::DocumentEditor editor{document, &undoManager};
    penloom::DocumentSelection selection;
};

}  // namespace test
