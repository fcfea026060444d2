#pragma once

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QSpontaneKeyEvent>
#include <QWheelEvent>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* stream) {
    *stream << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QColor& color, std::ostream* stream) {
    *stream << color.name(QColor::HexArgb).toStdString();
}

namespace test {

/// The parts of a widget that are painted.
class PaintedRegion : public QObject {
public:
    QRegion region;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            region += static_cast<const QPaintEvent&>(*event).region();
        return false;
    }
};

/// Gives the application a dark palette while it lives.
class ScopedDarkPalette {
public:
    ScopedDarkPalette() {
        QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2B, 0x2B, 0x2B));
        dark.setColor(QPalette::Base, QColor(0x1B, 0x1B, 0x1B));
        dark.setColor(QPalette::Highlight, QColor(0x2A, 0x82, 0xDA));
        dark.setColor(QPalette::HighlightedText, Qt::white);
        use(dark);
    }
    ~ScopedDarkPalette() { use(previous_); }

private:
    static void use(const QPalette& palette) {
        QApplication::setPalette(palette);
        QApplication::processEvents();
    }

    QPalette previous_ = QApplication::palette();
};

/// The texts of the labels below `root` that can be seen.
inline std::vector<QString> visibleTexts(const QWidget& root) {
    std::vector<QString> texts;
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (label->isVisible())
            texts.push_back(label->text());
    }
    return texts;
}

/// One notch of a mouse wheel down over the widget's centre, delivered as the window system delivers it: to the
/// innermost widget there, which may first take the focus from it.
inline void turnWheelOver(QWidget& widget) {
    const QPoint centre = widget.rect().center();
    QWidget* target = widget.childAt(centre);
    if (!target)
        target = &widget;
    const QPointF local = target->mapFrom(&widget, centre);
    QWheelEvent event(local, target->mapToGlobal(local), {}, {0, -QWheelEvent::DefaultDeltasPerStep}, Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    qApp->notify(target, &event);
}

/// The colour that the widget draws at one point.
inline QColor colorAt(QWidget& widget, QPoint point) {
    return widget.grab().toImage().pixelColor(point);
}

}  // namespace test
