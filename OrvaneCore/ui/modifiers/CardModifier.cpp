/*
 * Composes the card in an off-screen pixmap: background, tint and the widget's own picture, then
 * the corners are cut and the result is painted with a border on top. The pixmap is needed because
 * the cut clears pixels, which on the target painter would erase what lies behind the card. Once
 * installed by cardStyle(), the effect belongs to the widget it refers to.
 */
#include "OrvaneCore/ui/modifiers/CardModifier.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/utilities/design/DesignTokens.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

namespace orvane {
namespace {

constexpr double kTintOpacity = 0.02;
constexpr double kBorderOpacity = 0.2;
constexpr double kBorderWidth = 0.5;

/// Clears what lies outside `outline`. A clip path would leave jagged corners.
void cutTo(QPainter& painter, const QPainterPath& outline) {
    // Under the path's default odd-even rule, the area inside both shapes counts twice and is left
    // alone, so only the corners are filled. Clear mode ignores the colour.
    QPainterPath outside;
    outside.addRect(outline.boundingRect());
    outside.addPath(outline);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillPath(outside, Qt::black);
}

}  // namespace

CardModifier::CardModifier(QWidget& content, QBrush background)
    : content_(content), background_(std::move(background)) {}

// Half of the 0.5 wide border, 0.25, falls outside the widget; one unit on each side covers it and
// its smoothing.
QRectF CardModifier::boundingRectFor(const QRectF& sourceRect) const {
    // The border is centred on the outline.
    return sourceRect.adjusted(-1, -1, 1, 1);
}

void CardModifier::draw(QPainter* painter) {
    const QPalette palette = content_.palette();
    const QRect bounds = content_.rect();
    QPainterPath outline;
    outline.addRoundedRect(bounds, radius100, radius100);

    const double pixelRatio = painter->device()->devicePixelRatio();
    // Sized in device pixels: 200 by 100 at ratio 2 makes 400 by 200. Setting the ratio on the
    // pixmap then lets the drawing go on in logical units.
    QPixmap card(bounds.size() * pixelRatio);
    // A widget with no area gives a null pixmap, and nothing is drawn.
    if (card.isNull())
        return;
    card.setDevicePixelRatio(pixelRatio);
    card.fill(Qt::transparent);
    QPainter cardPainter(&card);
    cardPainter.fillRect(bounds, background_);
    cardPainter.fillRect(bounds, withOpacity(colors::System::accent(palette), kTintOpacity));
    cardPainter.drawPixmap(0, 0, sourcePixmap(Qt::LogicalCoordinates, nullptr, NoPad));
    cutTo(cardPainter, outline);
    cardPainter.end();

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawPixmap(0, 0, card);
    painter->strokePath(outline, QPen(withOpacity(palette.color(QPalette::WindowText), kBorderOpacity), kBorderWidth));
    painter->restore();
}

void cardStyle(QWidget& content, QBrush background) {
    content.setGraphicsEffect(new CardModifier(content, std::move(background)));
}

}  // namespace orvane
