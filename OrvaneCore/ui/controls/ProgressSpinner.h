#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace orvane {

/// A small turning ring that says that work of unknown length is going on. It only turns while it is shown.
class ProgressSpinner : public QWidget {
    Q_OBJECT

public:
    static constexpr int kSmallSide = 16;

    explicit ProgressSpinner(QWidget* parent = nullptr);

    /// Makes `rotation` run from 0 to 1 once per turn, without end.
    static void configure(QVariantAnimation& rotation);
    /// Draws the ring in the middle of `bounds`, turned by `turns`.
    static void draw(QPainter& painter, const QRectF& bounds, const QColor& color, double turns);

    [[nodiscard]] QSize sizeHint() const override { return {kSmallSide, kSmallSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent*) override { rotation_.start(); }
    void hideEvent(QHideEvent*) override { rotation_.stop(); }

private:
    QVariantAnimation rotation_;
};

}  // namespace orvane
