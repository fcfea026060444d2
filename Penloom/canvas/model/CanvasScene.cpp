/*
 * Gathers the strokes of a document's visible layers and keeps them per layer until a change makes
 * them out of date. Signals from layers only drop cached strokes and mark the scene stale; the
 * work waits until strokes are asked for. That is also when the page and the list of layers are
 * compared with the document, so a change there needs no bookkeeping of its own.
 */
#include "Penloom/canvas/model/CanvasScene.h"

#include <algorithm>
#include <set>

namespace penloom {
namespace {

// Other kinds of change drop the layer's cached strokes, including a kind added to the enum later.
bool affectsStrokes(LayerChange change) {
    return change != LayerChange::name && change != LayerChange::presetIndex && change != LayerChange::plotterSpeed;
}

}  // namespace

CanvasScene::CanvasScene(std::shared_ptr<PenloomDocument> document)
    : document_(std::move(document)), documentConnection_(document_->changed.connect([this] { changed.emit(); })) {
    followDocument();
}

SharedStrokes CanvasScene::strokes() {
    followDocument();
    // The mark is cleared before the gathering, so a change reported meanwhile counts for the next
    // call.
    if (!std::exchange(isStale_, false))
        return strokes_;

    std::vector<DrawableStroke> gathered;
    for (const LayerPtr& layer : layers_) {
        if (!layer->isVisible() || layer == lifted_)
            continue;
        const auto& own = ownStrokes(layer);
        gathered.insert(gathered.end(), own.begin(), own.end());
    }
    // Equal strokes keep the old pointer, so callers can compare pointers; the first call makes a
    // list even when nothing was gathered.
    if (!strokes_ || *strokes_ != gathered)
        strokes_ = std::make_shared<const std::vector<DrawableStroke>>(std::move(gathered));
    return strokes_;
}

void CanvasScene::setLiftedLayer(LayerPtr layer) {
    if (layer == lifted_)
        return;
    lifted_ = std::move(layer);
    isStale_ = true;
}

SharedStrokes CanvasScene::strokesOf(const LayerPtr& layer) {
    followDocument();
    // `ownStrokes` looks the entry up with `at`, which throws for a layer without one.
    if (!entries_.contains(layer) || !layer->isVisible())
        return std::make_shared<const std::vector<DrawableStroke>>();
    return std::make_shared<const std::vector<DrawableStroke>>(ownStrokes(layer));
}

const std::vector<DrawableStroke>& CanvasScene::ownStrokes(const LayerPtr& layer) {
    auto& own = entries_.at(layer).strokes;
    if (!own)
        own = drawableStrokes(*layer, page_);
    return *own;
}

bool CanvasScene::isRenderingAnyLayer() const {
    return std::ranges::any_of(model().layers, &Layer::isWorking);
}

bool CanvasScene::isCatchingUpAnyLayer() const {
    return std::ranges::any_of(model().layers,
                               [](const LayerPtr& layer) { return layer->isVisible() && layer->isCatchingUp(); });
}

void CanvasScene::followDocument() {
    if (page_ == model().page && layers_ == model().layers)
        return;
    // The page goes into the strokes of every layer, so a new page leaves none of them valid.
    if (page_ != model().page)
        entries_.clear();
    page_ = model().page;
    layers_ = model().layers;
    isStale_ = true;

    const std::set<LayerPtr> present(layers_.begin(), layers_.end());
    std::erase_if(entries_, [&](const auto& entry) { return !present.contains(entry.first); });
    for (const LayerPtr& layer : layers_) {
        Entry& entry = entries_[layer];
        // The slot keeps a reference to the entry, which holds because a `std::map` doesn't move
        // its elements when others come or go.
        entry.connection =
            layer->changed.connect([this, &entry](LayerChange change) { layerDidChange(entry, change); });
    }
}

void CanvasScene::layerDidChange(Entry& entry, LayerChange change) {
    if (change == LayerChange::isWorking) {
        workingChanged.emit();
        return;
    }
    if (affectsStrokes(change)) {
        entry.strokes.reset();
        isStale_ = true;
    }
    changed.emit();
}

}  // namespace penloom
