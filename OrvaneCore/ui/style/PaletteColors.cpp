/*
 * Derives widget colours from palettes and keeps them derived when the theme changes. The setters
 * hand a rule, a function from palette to colour, to followPalette, which attaches an event filter
 * as a child of the widget. The filter writes the rule's result into one role of the widget's
 * palette at once and again on each palette change. Dimmed text is mixed from the text and window
 * colours, with its contrast measured by relative luminance.
 */
#include "OrvaneCore/ui/style/PaletteColors.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

constexpr int kMiddleGray = 127;
// Near black on near white is enough: grays 2 and 255 differ by 253 and count, 10 and 255 differ
// by 245 and do not.
constexpr int kHighContrastGrayDistance = 252;
constexpr double kSecondaryTextOpacity = 0.62;
/// The least contrast of dimmed text with its background, that of body text in the accessibility guidelines.
constexpr double kSecondaryTextContrast = 4.5;
constexpr int kSecondaryTextSteps = 16;
constexpr double kSeparatorOpacity = 0.14;

/// The role that coloured labels draw with, which leaves `WindowText` to follow the theme.
constexpr QPalette::ColorRole kForegroundRole = QPalette::PlaceholderText;

double channelLuminance(float channel) {
    return channel <= 0.03928F ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * channelLuminance(rgb.redF()) + 0.7152 * channelLuminance(rgb.greenF()) +
           0.0722 * channelLuminance(rgb.blueF());
}

QColor mixed(const QColor& from, const QColor& to, double amount) {
    const auto mix = [amount](float a, float b) { return static_cast<float>(a + (b - a) * amount); };
    return QColor::fromRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                            mix(from.blueF(), to.blueF()));
}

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
        // Setting the palette sends a PaletteChange to the widget before setPalette returns, and
        // the filter would answer it by applying again from within itself; the flag stops that.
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

double contrastRatio(const QColor& a, const QColor& b) {
    const double first = luminance(a);
    const double second = luminance(b);
    // The larger luminance goes on top, so the order of the arguments does not matter: white and
    // black give 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor withOpacity(QColor color, double opacity) {
    color.setAlphaF(color.alphaF() * static_cast<float>(opacity));
    return color;
}

void followPalette(QWidget& widget, QPalette::ColorRole role, std::function<QColor(const QPalette&)> color) {
    const QString name = QStringLiteral("paletteFollower%1").arg(role);
    // Two followers of one role would overwrite each other, so the former one goes first. The name
    // carries the role's number, which lets followers of different roles live side by side on one
    // widget.
    delete widget.findChild<QObject*>(name, Qt::FindDirectChildrenOnly);
    (new PaletteFollower(widget, role, std::move(color)))->setObjectName(name);
}

// Shares its role, and so its follower, with the dimmed foreground and the placeholder colour:
// whichever is set last on a widget holds.
void setForeground(QWidget& widget, const DynamicColor& color) {
    widget.setForegroundRole(kForegroundRole);
    followPalette(widget, kForegroundRole, std::bind_front(resolved, color));
}

void setSecondaryForeground(QWidget& widget) {
    widget.setForegroundRole(kForegroundRole);
    followPalette(widget, kForegroundRole, colors::System::secondaryText);
}

void setSecondaryPlaceholder(QWidget& field) {
    followPalette(field, QPalette::PlaceholderText, colors::System::secondaryText);
}

void setBackground(QWidget& widget, const DynamicColor& color) {
    // A child widget does not fill its background by itself; without this the Window role would
    // change unseen.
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
    // Opaque, so that the contrast is the same over a window and over a field; nearer the text where the design's
    // opacity would read too faint on either.
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText).toRgb();
    const QColor window = palette.color(QPalette::Active, QPalette::Window).toRgb();
    const QColor field = palette.color(QPalette::Active, QPalette::Base).toRgb();
    QColor dimmed = mixed(window, text, kSecondaryTextOpacity);
    // Each step raises the text's share by 0.38 / 16, about 0.024, up to the text colour itself at
    // step 16, where the loop ends even if the contrast is still short. Black text on a white
    // window and field starts at a gray of 0.38 with a contrast near 6.2, so no step is taken.
    for (int step = 1; step <= kSecondaryTextSteps && std::min(contrastRatio(dimmed, window), contrastRatio(dimmed, field)) <
                                                          kSecondaryTextContrast;
         ++step)
        dimmed = mixed(window, text,
                       kSecondaryTextOpacity + (1 - kSecondaryTextOpacity) * step / kSecondaryTextSteps);
    return dimmed;
}

QColor separator(const QPalette& palette) {
    return withOpacity(palette.color(QPalette::Active, QPalette::WindowText), kSeparatorOpacity);
}

}  // namespace colors::System
}  // namespace orvane
