#pragma once

#include <QBrush>
#include <QGraphicsEffect>

namespace orvane {

/// Draws a widget as a card: on a fill with a faint accent tint, cut to a rounded rectangle, with a hairline border.
class CardModifier : public QGraphicsEffect {
    Q_OBJECT

public:
    /// `content` is the widget that the effect is set on; it supplies the palette.
    CardModifier(QWidget& content, QBrush background);

protected:
    [[nodiscard]] QRectF boundingRectFor(const QRectF& sourceRect) const override;
    void draw(QPainter* painter) override;

private:
    QWidget& content_;
    QBrush background_;
};

/// Gives `content` the look of a card. It adds no padding.
void cardStyle(QWidget& content, QBrush background);

}  // namespace orvane
