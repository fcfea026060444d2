#pragma once

#include <QColor>
#include <QIcon>

#include <string_view>

// The icons are the files "icons/<name>.svg" of the resources, drawn in any one colour on a square canvas.
namespace orvane {

/// The icon in the application's text colour of the moment it is drawn: dimmed when disabled, and in the highlighted
/// text colour when selected. Null when there is no such icon.
[[nodiscard]] QIcon icon(std::string_view name);

/// The icon in a colour of its own, dimmed when disabled.
[[nodiscard]] QIcon icon(std::string_view name, const QColor& tint);

}  // namespace orvane
