#pragma once

#include "Penloom/canvas/badges/CanvasBadge.h"

#include <string_view>

namespace penloom {

/// A badge with an icon that tells of something the user can do.
class CanvasHintBadge : public CanvasBadge {
public:
    CanvasHintBadge(const QString& label, std::string_view iconName, QWidget* parent = nullptr);
};

}  // namespace penloom
