#pragma once

#include "Penloom/canvas/model/ScrollWheelBridge.h"

#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>

class QMouseEvent;
class QNativeGestureEvent;
class QWheelEvent;

namespace penloom {

class PenloomCanvas;

/// Zooms and pans a canvas, which owns it. The wheel, a pinch and scrolling with Ctrl zoom; scrolling on a touchpad and
/// dragging with the middle button pan. Scrolling with Alt goes to `onRotate`, in scroll units, with the state of Shift.
class ViewportNavigator : public QObject {
public:
    using RotateHandler = std::function<void(platform::Point delta, bool shiftHeld)>;

    explicit ViewportNavigator(PenloomCanvas& canvas, RotateHandler onRotate = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each tells whether it has used the event.
    bool scroll(const QWheelEvent& event);
    bool pinch(const QNativeGestureEvent& event);
    bool drag(const QMouseEvent& event);

    void zoom(double percent);
    void pan(QPointF delta);

    PenloomCanvas& canvas_;
    RotateHandler onRotate_;
    std::optional<QPointF> dragPosition_;
};

}  // namespace penloom
