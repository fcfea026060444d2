/*
 * Puts a timer before the fade in, and stops it when the work ends first.
 */
#include "Penloom/canvas/badges/CanvasBusyBadge.h"

namespace penloom {
namespace {

constexpr std::chrono::milliseconds kBusyFadeDuration{120};

}  // namespace

CanvasBusyBadge::CanvasBusyBadge(const QString& label, QWidget* parent)
    : CanvasStatusBadge(label, parent, kBusyFadeDuration) {}

void CanvasBusyBadge::setBusy(bool isBusy) {
    if (!isBusy) {
        pendingShow_.stop();
        setPresented(false);
    } else if (!isPresented() && !pendingShow_.isActive()) {
        // Repeated calls with true neither restart a running wait nor touch a presented badge.
        pendingShow_.start(kDelay, [this] { setPresented(true); });
    }
}

}  // namespace penloom
