/*
 * Runs the saves through a deque: the front entry is written by a pool task, which posts back to
 * the main queue to remove it and start the next. Each finished save hands its thumbnail to the
 * following one.
 */
#include "Penloom/document/package/DocumentSaveQueue.h"

#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

namespace penloom {
using namespace platform;

void DocumentSaveQueue::Save::write() noexcept {
    try {
        snapshot.write(path, drawThumbnail);
    } catch (const std::exception& error) {
        failure = error.what();
    }
}

void DocumentSaveQueue::save(PenloomDocumentSnapshot snapshot, std::filesystem::path path,
                             ThumbnailDrawing drawThumbnail, Completion completion) {
    saves_.push_back({std::move(snapshot), std::move(path), std::move(drawThumbnail), std::move(completion)});
    // With a save already running, `finishCurrent` starts this one in its turn.
    if (saves_.size() == 1)
        startNext();
}

void DocumentSaveQueue::startNext() {
    Save& save = saves_.front();  // stays where it is while others are appended
    save.snapshot.package.thumbnailPDF = lastThumbnailPDF_;
    TaskPool::shared().submit(TaskPriority::userInitiated, [self = shared_from_this(), &save]() mutable {
        save.write();
        MainQueue::post([self = std::move(self)] { self->finishCurrent(); });
    });
}

void DocumentSaveQueue::finishCurrent() {
    Save save = std::move(saves_.front());
    saves_.pop_front();
    // Has to precede `startNext`, which copies it into the next snapshot as the thumbnail to fall
    // back on.
    lastThumbnailPDF_ = std::move(save.snapshot.package.thumbnailPDF);
    if (isSaving())
        startNext();
    save.completion(save.failure);
}

}  // namespace penloom
