/*
 * Paints a faint full circle with a brighter arc on top, placed by the value of an endlessly
 * looping animation. Each new value schedules a repaint, and paintEvent() passes it to draw().
 */
#include "OrvaneCore/ui/controls/ProgressSpinner.h"

#include "OrvaneCore/ui/style/PaletteColors.h"

#include <QPainter>

namespace orvane {
namespace {

constexpr int kTurnMilliseconds = 900;
constexpr int kFullTurn = 360 * 16;  ///< Qt draws arcs in sixteenths of a degree.
// Three tenths of 5760 is 1728, an arc of 108 degrees.
constexpr int kArcLength = kFullTurn * 3 / 10;
constexpr double kLineWidthPerSide = 0.125;
constexpr double kTrackOpacity = 0.25;

}  // namespace

ProgressSpinner::ProgressSpinner(QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    configure(rotation_);
    connect(&rotation_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
}

void ProgressSpinner::configure(QVariantAnimation& rotation) {
    rotation.setKeyValues({{0, 0.0}, {1, 1.0}});
    rotation.setDuration(kTurnMilliseconds);
    rotation.setLoopCount(-1);
}

void ProgressSpinner::draw(QPainter& painter, const QRectF& bounds, const QColor& color, double turns) {
    const double side = std::min(bounds.width(), bounds.height());
    const double lineWidth = side * kLineWidthPerSide;
    // The pen paints half its width on either side of the line. A side of 16 gives a line of 2 and
    // a ring of 12, which leaves one pixel free all round.
    QRectF ring(0, 0, side - 2 * lineWidth, side - 2 * lineWidth);
    ring.moveCenter(bounds.center());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(withOpacity(color, kTrackOpacity), lineWidth));
    painter.drawArc(ring, 0, kFullTurn);
    painter.setPen(QPen(color, lineWidth, Qt::SolidLine, Qt::RoundCap));
    // Qt counts angles counter-clockwise from three o'clock, so the minus sign turns the arc
    // clockwise.
    painter.drawArc(ring, qRound(-turns * kFullTurn), kArcLength);
    painter.restore();
}

void ProgressSpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw(painter, rect(), colors::System::secondaryText(palette()), rotation_.currentValue().toDouble());
}

}  // namespace orvane
