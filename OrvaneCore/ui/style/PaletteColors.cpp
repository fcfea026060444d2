#include "OrvaneCore/ui/style/PaletteColors.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace orvane {
namespace {

constexpr int kMiddleGray = 127;
constexpr int kHighContrastGrayDistance = 252;
constexpr double kSecondaryTextOpacity = 0.62;
constexpr double kSeparatorOpacity = 0.14;

/// The role that coloured labels draw with, which leaves `WindowText` to follow the theme.
constexpr QPalette::ColorRole kForegroundRole = QPalette::PlaceholderText;

int grayOf(const QPalette& palette, QPalette::ColorRole role) {
    return qGray(palette.color(QPalette::Active, role).rgb());
}

/// Keeps one colour role of its parent widget derived from the others.
class PaletteFollower final : public QObject {
public:
    PaletteFollower(QWidget& widget, QPalette::ColorRole role, std::function<QColor(const QPalette&)> color)
        : QObject(&widget), widget_(widget), role_(role), color_(std::move(color)) {
        apply();
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange && !isApplying_)
            apply();
        return false;
    }

private:
    void apply() {
        QPalette palette = widget_.palette();
        palette.setColor(role_, color_(palette));
        isApplying_ = true;
        widget_.setPalette(palette);
        isApplying_ = false;
    }

    QWidget& widget_;
    QPalette::ColorRole role_;
    std::function<QColor(const QPalette&)> color_;
    bool isApplying_ = false;
};

}  // namespace

Appearance appearanceOf(const QPalette& palette) {
    const QPalette desktop = QApplication::palette();
    const int contrast = std::abs(grayOf(desktop, QPalette::WindowText) - grayOf(desktop, QPalette::Window));
    return {.isDark = grayOf(palette, QPalette::WindowText) > kMiddleGray,
            .increasesContrast = contrast >= kHighContrastGrayDistance};
}

QColor resolved(const DynamicColor& color, const QPalette& palette) {
    return toQt(color.resolved(appearanceOf(palette)));
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(color.alphaF() * static_cast<float>(opacity));
    return color;
}

void followPalette(QWidget& widget, QPalette::ColorRole role, std::function<QColor(const QPalette&)> color) {
    const QString name = QStringLiteral("paletteFollower%1").arg(role);
    delete widget.findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
    (new PaletteFollower(widget, role, std::move(color)))->setObjectName(name);
}

void setForeground(QWidget& widget, const DynamicColor& color) {
    widget.setForegroundRole(kForegroundRole);
    followPalette(widget, kForegroundRole, std::bind_front(resolved, color));
}

void setSecondaryForeground(QWidget& widget) {
    widget.setForegroundRole(kForegroundRole);
    followPalette(widget, kForegroundRole, colors::System::secondaryText);
}

void setBackground(QWidget& widget, const DynamicColor& color) {
    widget.setAutoFillBackground(true);
    followPalette(widget, QPalette::Window, std::bind_front(resolved, color));
}

namespace colors::System {

QColor background(const QPalette& palette) {
    return palette.color(QPalette::Window);
}

QColor secondaryBackground(const QPalette& palette) {
    return palette.color(QPalette::Base);
}

QColor groupedBackground(const QPalette& palette) {
    return background(palette);
}

QColor accent(const QPalette& palette) {
    return palette.color(QPalette::Active, QPalette::Highlight);
}

QColor secondaryText(const QPalette& palette) {
    return withOpacity(palette.color(QPalette::Active, QPalette::WindowText), kSecondaryTextOpacity);
}

QColor separator(const QPalette& palette) {
    return withOpacity(palette.color(QPalette::Active, QPalette::WindowText), kSeparatorOpacity);
}

}  // namespace colors::System
}  // namespace orvane
