#pragma once

#include "Penloom/canvas/model/DrawableStroke.h"
#include "Penloom/document/PenloomDocument.h"

#include <map>

namespace penloom {

/// The strokes of a document's visible layers, gathered again only for the layers that have changed.
class CanvasScene {
public:
    /// Emitted when the document or one of its layers has changed in any way but whether it is working.
    platform::Signal<> changed;
    /// Emitted when a layer has started or stopped computing its geometry, which changes nothing drawn.
    platform::Signal<> workingChanged;

    explicit CanvasScene(std::shared_ptr<PenloomDocument> document);
    CanvasScene(const CanvasScene&) = delete;
    CanvasScene& operator=(const CanvasScene&) = delete;

    [[nodiscard]] const PenloomDocumentModel& model() const noexcept { return document_->model(); }
    /// The same pointer for as long as the strokes stay the same. Asking starts the layers' pending computations.
    [[nodiscard]] SharedStrokes strokes();
    /// Leaves a layer out of `strokes`, for the canvas to draw it on its own; null puts it back.
    void setLiftedLayer(LayerPtr layer);
    /// The strokes of one layer of the document as they are now.
    [[nodiscard]] SharedStrokes strokesOf(const LayerPtr& layer);
    /// Whether a layer is computing its geometry.
    [[nodiscard]] bool isRenderingAnyLayer() const;
    /// Whether a visible layer is computing the geometry of the last of a series of edits, which will replace its
    /// strokes soon.
    [[nodiscard]] bool isCatchingUpAnyLayer() const;

private:
    struct Entry {
        std::optional<std::vector<DrawableStroke>> strokes;  ///< None when they are out of date.
        platform::Connection connection;
    };

    void followDocument();
    [[nodiscard]] const std::vector<DrawableStroke>& ownStrokes(const LayerPtr& layer);
    void layerDidChange(Entry& entry, LayerChange change);

    std::shared_ptr<PenloomDocument> document_;
    DocumentProperties page_;
    std::vector<LayerPtr> layers_;
    std::map<LayerPtr, Entry> entries_;
    SharedStrokes strokes_;
    LayerPtr lifted_;
    bool isStale_ = true;
    platform::Connection documentConnection_;
};

}  // namespace penloom
