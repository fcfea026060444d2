/*
 * Keeps the page at full resolution and scales it afresh on each paint, so resizing the window
 * loses no detail.
 */
#include "extensions/preview/PreviewWindow.h"

#include <QKeyEvent>
#include <QPainter>

namespace penloom::extensions {
namespace {

constexpr QMargins kMargins(16, 16, 16, 16);
constexpr QSize kInitialPageBounds(900, 700);

}  // namespace

PreviewWindow::PreviewWindow(const QString& title, QImage page) : page_(std::move(page)) {
    setWindowTitle(title);
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
    // The page is fitted first and the margins added after: 2000 × 1000 becomes 900 × 450, and the
    // window 932 × 482.
    resize(page_.size().scaled(kInitialPageBounds, Qt::KeepAspectRatio).grownBy(kMargins));
}

void PreviewWindow::paintEvent(QPaintEvent*) {
    // The painter's own scaling skips pixels, which breaks up fine lines.
    QImage fitted =
        page_.scaled(size().shrunkBy(kMargins) * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The image was scaled to physical pixels; with the ratio set, one 1600 pixels wide at ratio 2
    // is drawn 800 wide.
    fitted.setDevicePixelRatio(devicePixelRatioF());
    QRect frame({}, fitted.deviceIndependentSize().toSize());
    frame.moveCenter(rect().center());
    QPainter(this).drawImage(frame.topLeft(), fitted);
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Space)
        close();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace penloom::extensions
