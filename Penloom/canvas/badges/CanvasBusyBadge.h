#pragma once

#include "Penloom/canvas/badges/CanvasStatusBadge.h"
#include "platform/system/Timer.h"

namespace penloom {

/// A status badge for work that is usually over at once, such as rendering: it shows only when the work lasts.
class CanvasBusyBadge : public CanvasStatusBadge {
public:
    static constexpr std::chrono::milliseconds kDelay{150};

    explicit CanvasBusyBadge(const QString& label, QWidget* parent = nullptr);

    /// Each new busy phase starts the delay again; its end hides the badge.
    void setBusy(bool isBusy);

private:
    platform::Timer pendingShow_;
};

}  // namespace penloom
