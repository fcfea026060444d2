#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

class QMouseEvent;

namespace penloom {

/// Keeps the wheel from changing a slider, menu button or number box that the pointer merely passes over while the
/// user scrolls a panel: such a control takes the wheel only once the user has clicked or tabbed into it, and the
/// wheel scrolls the panel around it instead. Focus that a window gives when it opens, or that code gives, does not
/// count. Install it once on the application, before any window is built.
class WheelGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool isChosenByUser(const QWidget& control) const;
    void notePress(QWidget& widget, const QMouseEvent& press);

    QPointer<QWidget> chosen_;  ///< The widget that the user last clicked or tabbed into.
    quint64 pressTime_ = 0;     ///< When the last press came, in the events' milliseconds.
};

}  // namespace penloom
