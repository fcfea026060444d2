#pragma once

#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/document/session/DocumentPresenter.h"
#include "Penloom/document/session/PackageStamp.h"
#include "Penloom/document/snapshot/PenloomDocumentSnapshot.h"

namespace penloom {

/// A document while it is being edited: where it is stored, whether it has unsaved changes, its undo history, the
/// editor that every change goes through, and its selection. Main thread only.
class DocumentSession {
public:
    /// Told whether the operation went through.
    using Completion = std::function<void(bool)>;

    /// Emitted when the name, `isModified` or `isSaving` may have changed.
    platform::Signal<> changed;

    /// `path` is the package that the document was read from; none for a new one. `drawThumbnail` draws the picture
    /// that each save puts in the package, on the saving thread.
    DocumentSession(std::shared_ptr<PenloomDocument> document, std::optional<std::filesystem::path> path,
                    DocumentPresenter& presenter, ThumbnailDrawing drawThumbnail);
    DocumentSession(const DocumentSession&) = delete;
    DocumentSession& operator=(const DocumentSession&) = delete;
    ~DocumentSession();

    [[nodiscard]] const std::shared_ptr<PenloomDocument>& document() const noexcept { return document_; }
    [[nodiscard]] platform::UndoManager& undoManager() noexcept { return undoManager_; }
    /// Records its edits in `undoManager`.
    [[nodiscard]] DocumentEditor& editor() noexcept { return editor_; }
    [[nodiscard]] DocumentSelection& selection() noexcept { return selection_; }

    /// None until the first save has succeeded.
    [[nodiscard]] const std::optional<std::filesystem::path>& path() const noexcept { return path_; }
    /// The package's name with its suffix, or "Untitled".
    [[nodiscard]] std::string displayName() const;
    /// Whether the document differs from what was last saved, opened or created.
    [[nodiscard]] bool isModified() const;
    [[nodiscard]] bool isSaving() const noexcept { return runningSaves_ > 0; }

    /// Saves in the background, asking for a place when there is none yet. A failure is shown to the user. When the
    /// package has been written by somebody else since this session read or wrote it, asks before overwriting it.
    void save(Completion completion = {});
    /// The same at a place that the user chooses, which then becomes the document's. A place where another session
    /// keeps its document is refused, and the user told before being asked to replace it: two sessions would otherwise
    /// save over each other.
    void saveAs(Completion completion = {});
    /// Finds out whether the document may be closed: waits for running saves, then offers to save what has changed.
    void confirmClose(Completion completion);

private:
    /// All that a save writes, as values.
    struct Content {
        DocumentProperties page;
        std::vector<LayerAttributes> layers;
    };

    [[nodiscard]] Content currentContent() const;
    /// Whether another live session keeps its document at `path`, or is saving it there.
    [[nodiscard]] bool isTakenByAnotherSession(const std::filesystem::path& path) const;
    /// Why the package cannot be saved to; none when it can.
    [[nodiscard]] std::optional<SaveRefusal> refusalOf(const std::filesystem::path& package) const;
    /// Whether the package at `path` is no longer what this session last read or wrote there.
    [[nodiscard]] bool wasChangedElsewhere(const std::filesystem::path& path) const;
    void write(const std::filesystem::path& path, Completion completion);
    void didWrite(const std::filesystem::path& path, Content content, const std::optional<std::string>& failure);

    std::shared_ptr<PenloomDocument> document_;
    std::optional<std::filesystem::path> path_;
    std::optional<std::filesystem::path> destination_;  ///< Where a plain save goes; ahead of `path_` while saving.
    DocumentPresenter& presenter_;
    ThumbnailDrawing drawThumbnail_;
    platform::UndoManager undoManager_;
    DocumentEditor editor_{document_, &undoManager_};
    DocumentSelection selection_;
    Content savedContent_;
    std::optional<PackageStamp> knownStamp_;  ///< The package at `path_` as this session last read or wrote it.
    int runningSaves_ = 0;
    Completion afterSaves_;  ///< Told how the last running save has ended.
    platform::CancellationToken lifetime_;
    platform::Connection documentConnection_;
};

}  // namespace penloom
