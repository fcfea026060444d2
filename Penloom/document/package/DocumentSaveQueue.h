#pragma once

#include "Penloom/document/snapshot/PenloomDocumentSnapshot.h"

#include <deque>
#include <functional>

namespace penloom {

/// Writes one document's saves in the background, one after the other, so that an earlier save never overwrites a
/// later one. It keeps itself alive until the last has ended. Owned by a `std::shared_ptr`; main thread only.
class DocumentSaveQueue : public std::enable_shared_from_this<DocumentSaveQueue> {
public:
    /// Called on the main thread with the text to show when the save has failed, else with none.
    using Completion = std::function<void(const std::optional<std::string>& failure)>;

    /// `thumbnailPDF` is the one that the document was opened with, if any.
    explicit DocumentSaveQueue(std::string thumbnailPDF) : lastThumbnailPDF_(std::move(thumbnailPDF)) {}

    /// Writes `snapshot` with a thumbnail drawn by `drawThumbnail`, on a worker thread.
    void save(PenloomDocumentSnapshot snapshot, std::filesystem::path path, ThumbnailDrawing drawThumbnail,
              Completion completion);
    /// Whether a save has yet to end.
    [[nodiscard]] bool isSaving() const noexcept { return !saves_.empty(); }

private:
    struct Save {
        PenloomDocumentSnapshot snapshot;
        std::filesystem::path path;
        ThumbnailDrawing drawThumbnail;
        Completion completion;
        std::optional<std::string> failure;

        void write() noexcept;
    };

    void startNext();
    void finishCurrent();

    std::deque<Save> saves_;        ///< The first belongs to a worker until `finishCurrent`.
    std::string lastThumbnailPDF_;  ///< Written again when no new one can be drawn.
};

}  // namespace penloom
