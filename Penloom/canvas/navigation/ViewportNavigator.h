#pragma once

#include <QObject>
#include <QPointF>

#include <optional>

class QMouseEvent;
class QNativeGestureEvent;
class QWheelEvent;

namespace penloom {

class PenloomCanvas;

/// Zooms and pans a canvas, which owns it. The wheel, a pinch and scrolling with Ctrl zoom; scrolling on a touchpad and
/// dragging with the middle button pan. Scrolling with Alt is left to others.
class ViewportNavigator : public QObject {
public:
    explicit ViewportNavigator(PenloomCanvas& canvas);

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
    std::optional<QPointF> dragPosition_;
};

}  // namespace penloom
