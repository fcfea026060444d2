#pragma once

#include <QWidget>

namespace penloom {

/// An empty child that gives the content of whichever window shows it a minimum size, enlarging the window if need be.
/// The screen that the window opens on bounds that minimum and the window's size.
class WindowMinSizeEnforcer : public QWidget {
public:
    WindowMinSizeEnforcer(QSize minSize, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QSize minSize_;
};

}  // namespace penloom
