/*
 * Holds an open document and runs its background upkeep. An edit's notice goes through the main
 * queue, where it stops layers that have left, emits `changed` and restarts the wait for a new
 * export snapshot. A save captures the model at once and hands it to the queue, with the snapshot
 * if that still matches the model.
 */
#include "Penloom/document/PenloomDocument.h"

#include "Penloom/document/package/DocumentAssets.h"
#include "Penloom/patterns/registry/LastUsedPattern.h"

#include <algorithm>

namespace penloom {
using namespace platform;

PenloomDocument::PenloomDocument(Passkey, PenloomDocumentModel model, std::string thumbnailPDF)
    : model_(std::move(model)), saveQueue_(std::make_shared<DocumentSaveQueue>(std::move(thumbnailPDF))),
      noticedLayers_(model_.layers) {}

std::shared_ptr<PenloomDocument> PenloomDocument::make(PenloomDocumentModel model, std::string thumbnailPDF) {
    auto document = std::make_shared<PenloomDocument>(Passkey{}, std::move(model), std::move(thumbnailPDF));
    // Posted from here and not from the constructor, where `weak_from_this` would still be empty
    // and the action would never run.
    document->post(&PenloomDocument::refreshExportSnapshot);
    return document;
}

std::shared_ptr<PenloomDocument> PenloomDocument::create(PenloomDocumentModel model) {
    return make(std::move(model), {});
}

std::shared_ptr<PenloomDocument> PenloomDocument::create(PatternKind kind, std::int64_t presetIndex) {
    auto document = create(PenloomDocumentModel::fromPattern(kind, presetIndex));
    // Comes last, so a preset that throws leaves the last used kind as it was.
    setLastUsedPattern(kind);
    return document;
}

std::shared_ptr<PenloomDocument> PenloomDocument::open(const std::filesystem::path& path) {
    const DocumentPackageReader package(path);
    auto model = decodeJson<PenloomDocumentModel>(package.documentJSON());
    readAssets(model, package);
    return make(std::move(model), package.thumbnailPDF());
}

void PenloomDocument::notifyChanged() {
    post([](PenloomDocument& document) {
        // Work of removed layers ends before the listeners run, and the snapshot is scheduled
        // after them.
        document.stopLayersThatLeft();
        document.changed.emit();
        document.scheduleExportSnapshotRefresh();
    });
}

void PenloomDocument::save(std::filesystem::path path, ThumbnailDrawing drawThumbnail, SaveCompletion completion) {
    separateConflictingAssets(model_);
    PenloomDocumentSnapshot snapshot;
    try {
        snapshot = PenloomDocumentSnapshot::capture(model_);
    } catch (const Error& error) {
        // Posted rather than called, so that a failed capture also reports only after `save` has
        // returned.
        MainQueue::post([completion = std::move(completion), error] { completion(error.what()); });
        return;
    }
    snapshot.exportSnapshot = cachedExportSnapshot();
    saveQueue_->save(std::move(snapshot), std::move(path), std::move(drawThumbnail), std::move(completion));
}

std::shared_ptr<const ExportSnapshot> PenloomDocument::cachedExportSnapshot() const {
    // Comparing values also catches an edit whose notice is still on its way.
    return exportSnapshot_.deliveredKey() == ExportInputs::capture(model_) ? exportSnapshot_.output() : nullptr;
}

void PenloomDocument::post(Change action) {
    MainQueue::post([weak = weak_from_this(), action = std::move(action)] {
        if (const auto document = weak.lock())
            action(*document);
    });
}

// A layer that was removed, or whose insertion was undone, lives on in the undo steps; what it computes shows nowhere.
void PenloomDocument::stopLayersThatLeft() {
    // Layers are compared by pointer: with A, B, C noticed and A, C in the model, B is stopped.
    for (const LayerPtr& layer : noticedLayers_)
        if (std::ranges::find(model_.layers, layer) == model_.layers.end())
            layer->stopWorking();
    noticedLayers_ = model_.layers;
}

void PenloomDocument::scheduleExportSnapshotRefresh() {
    // A rebuild in flight is out of date, and its core is better spent on the canvas.
    exportSnapshot_.cancel();
    // Each notice starts the delay anew: with notices at 0, 100 and 200 ms, the rebuild begins at
    // 450 ms.
    refreshTimer_.start(kSnapshotRefreshDelay, [this] { refreshExportSnapshot(); });
}

void PenloomDocument::refreshExportSnapshot() {
    // The function captures nothing and works from the inputs taken here, so edits made during the
    // rebuild do not reach it.
    exportSnapshot_.value(ExportInputs::capture(model_),
                          [](const ExportInputs& inputs, const CancellationToken& token) {
                              return inputs.makeSnapshot(PenloomDocumentSnapshot::kResolutionMM, token);
                          });
}

}  // namespace penloom
