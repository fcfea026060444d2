#include "Penloom/canvas/badges/CanvasBusyBadge.h"

namespace penloom {
namespace {

constexpr std::chrono::milliseconds kFadeDuration{120};

}  // namespace

CanvasBusyBadge::CanvasBusyBadge(const QString& label, QWidget* parent)
    : CanvasStatusBadge(label, parent, kFadeDuration) {}

void CanvasBusyBadge::setBusy(bool isBusy) {
    if (!isBusy) {
        pendingShow_.stop();
        setPresented(false);
    } else if (!isPresented() && !pendingShow_.isActive()) {
        pendingShow_.start(kDelay, [this] { setPresented(true); });
    }
}

}  // namespace penloom
