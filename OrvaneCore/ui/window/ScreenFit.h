#pragma once

#include <QSize>

class QWidget;

namespace orvane {

/// The room that the screen of `window` leaves for its client area: the screen's available size less the frame,
/// which is known once a window manager has framed the window.
[[nodiscard]] QSize roomOnScreen(const QWidget& window);

/// Keeps a window or sheet within the available area of its screen: whenever it is shown or moves to another screen,
/// its minimum, maximum and present size are bounded by `roomOnScreen`, and it is moved so that it lies inside the
/// available area. Its content must be able to shrink that far, which a tall body does by scrolling.
void fitToScreen(QWidget& window);

}  // namespace orvane
