#pragma once

#include <QImage>
#include <QWidget>

namespace penloom::extensions {

/// Shows a page, fitted to the window. Escape and Space close it, as they do a file manager's own previews.
class PreviewWindow : public QWidget {
public:
    PreviewWindow(const QString& title, QImage page);

protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage page_;
};

}  // namespace penloom::extensions
