#pragma once

#include "OrvaneCore/ui/controls/ProgressSpinner.h"
#include "Penloom/canvas/badges/CanvasBadge.h"

namespace penloom {

/// A badge with a spinner that names work in progress.
class CanvasStatusBadge : public CanvasBadge {
public:
    explicit CanvasStatusBadge(const QString& label, QWidget* parent = nullptr,
                               std::chrono::milliseconds fadeDuration = std::chrono::milliseconds(200))
        : CanvasBadge(new orvane::ProgressSpinner, label, fadeDuration, parent) {}
};

}  // namespace penloom
