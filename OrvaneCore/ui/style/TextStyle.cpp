/*
 * Derives fonts from the application's font as it is at the call, and builds labels with them. The
 * bold and fixed-width variants start from the plain one, so all three share its size rule.
 */
#include "OrvaneCore/ui/style/TextStyle.h"

#include "OrvaneCore/ui/style/PaletteColors.h"

#include <QApplication>
#include <QFontDatabase>
#include <QLabel>

namespace orvane {
namespace {

/// Sizes relative to the desktop's font, in the order of `TextStyle`.
constexpr double kScales[] = {2, 1.7, 1.35, 1.15, 1, 1, 0.92, 0.85};

}  // namespace

QFont fontFor(TextStyle style) {
    QFont font = QApplication::font();
    // A font set in pixels reports a point size of -1; QFontInfo then gives the size in use.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    font.setPointSizeF(points * kScales[static_cast<std::size_t>(style)]);
    // For the other styles this also clears the bold of a bold desktop font.
    font.setBold(style == TextStyle::headline);
    return font;
}

QFont boldFontFor(TextStyle style) {
    QFont font = fontFor(style);
    font.setBold(true);
    return font;
}

QFont monospacedFontFor(TextStyle style) {
    QFont font = fontFor(style);
    font.setFamilies({QFontDatabase::systemFont(QFontDatabase::FixedFont).family()});
    font.setStyleHint(QFont::Monospace);
    return font;
}

QLabel* makeLabel(const QString& text, TextStyle style) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setFont(fontFor(style));
    return label;
}

QLabel* makeSecondaryLabel(const QString& text, TextStyle style) {
    QLabel* label = makeLabel(text, style);
    setSecondaryForeground(*label);
    return label;
}

}  // namespace orvane
