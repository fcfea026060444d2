#pragma once

#include "Penloom/document/package/DocumentSaveQueue.h"
#include "Penloom/document/pipeline/AsyncMemo.h"
#include "platform/system/Timer.h"

namespace penloom {

/// An open document: its model, the announcement and undoing of edits, and its way to and from a package. Main thread
/// only, except for `notifyChanged`.
///
/// The model is read here and changed only through `DocumentEditor`, which announces and records each edit.
class PenloomDocument : public std::enable_shared_from_this<PenloomDocument> {
    struct Passkey {};

public:
    using Change = std::function<void(PenloomDocument&)>;
    using SaveCompletion = DocumentSaveQueue::Completion;

    /// How long the edits must pause before the export snapshot is rebuilt.
    static constexpr std::chrono::milliseconds kSnapshotRefreshDelay{250};

    /// The change notice: emitted from the main queue after every announced edit, undo and redo.
    platform::Signal<> changed;

    /// A new document; by default that of the user's settings.
    [[nodiscard]] static std::shared_ptr<PenloomDocument>
    create(PenloomDocumentModel model = PenloomDocumentModel::fromSettings());
    /// A new document of a chosen preset, whose kind becomes the last used one. Throws `PatternUnavailableError`.
    [[nodiscard]] static std::shared_ptr<PenloomDocument> create(PatternKind kind, std::int64_t presetIndex);
    /// Reads a package folder. Throws `CorruptDocumentError`, `JsonError` or another `platform::Error`.
    [[nodiscard]] static std::shared_ptr<PenloomDocument> open(const std::filesystem::path& path);

    PenloomDocument(Passkey, PenloomDocumentModel model, std::string thumbnailPDF);

    [[nodiscard]] const PenloomDocumentModel& model() const noexcept { return model_; }

    /// Announces an edit: posts the change notice and schedules the snapshot's rebuild. Callable from any thread.
    void notifyChanged();

    /// Writes the document as it is now to a package, in the background; later edits and closing it do not affect
    /// that. `drawThumbnail` draws the package's picture on the worker. `completion` is always called, and never
    /// before this returns.
    void save(std::filesystem::path path, ThumbnailDrawing drawThumbnail, SaveCompletion completion);
    /// Whether a save has yet to end. The program must not quit before.
    [[nodiscard]] bool isSaving() const noexcept { return saveQueue_->isSaving(); }

    /// The export snapshot that was prepared for the next save; null unless it shows the document as it is now.
    /// Exports build their own through `ExportInputs`.
    [[nodiscard]] std::shared_ptr<const ExportSnapshot> cachedExportSnapshot() const;

private:
    friend class DocumentEditor;

    static std::shared_ptr<PenloomDocument> make(PenloomDocumentModel model, std::string thumbnailPDF);

    /// Runs `action` from the main queue, unless the document is gone by then.
    void post(Change action);
    void scheduleExportSnapshotRefresh();
    /// Stops the work of the layers that have left the document since the last change notice.
    void stopLayersThatLeft();
    void refreshExportSnapshot();

    PenloomDocumentModel model_;
    AsyncMemo<ExportInputs, ExportSnapshot> exportSnapshot_{platform::TaskPriority::utility};
    platform::Timer refreshTimer_;
    std::shared_ptr<DocumentSaveQueue> saveQueue_;
    std::vector<LayerPtr> noticedLayers_;  ///< The layers at the last change notice.
};

}  // namespace penloom
