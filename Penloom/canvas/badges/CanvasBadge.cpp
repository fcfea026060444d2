/*
 * Lays out a symbol and a text in a row and fades both, with the capsule painted behind them,
 * through one opacity effect. `setPresented` starts the fade, and its end settles whether the
 * widget stays visible.
 */
#include "Penloom/canvas/badges/CanvasBadge.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace penloom {
using namespace orvane;
namespace {

constexpr QMargins kPadding(10, 6, 10, 6);
constexpr int kSpacing = 6;
constexpr double kBackgroundOpacity = 0.88;
constexpr double kOutlineOpacity = 0.2;
constexpr double kOutlineWidth = 0.5;

}  // namespace

CanvasBadge::CanvasBadge(QWidget* symbol, const QString& label, std::chrono::milliseconds fadeDuration, QWidget* parent)
    : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(label);
    // An explicit hide keeps the badge from appearing along with its parent.
    hide();

    QLabel* text = makeSecondaryLabel(label, TextStyle::footnote);
    QFont font = text->font();
    font.setWeight(QFont::Medium);
    text->setFont(font);
    symbol->setFixedSize(kSymbolSide, kSymbolSide);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(kPadding);
    row->setSpacing(kSpacing);
    row->addWidget(symbol);
    row->addWidget(text);

    auto* effect = new QGraphicsOpacityEffect(this);
    effect->setOpacity(0);
    setGraphicsEffect(effect);
    fade_.setTargetObject(effect);
    fade_.setPropertyName("opacity");
    fade_.setDuration(static_cast<int>(fadeDuration.count()));
    fade_.setEasingCurve(QEasingCurve::InOutQuad);
    // Reads the flag when the fade ends; a fade stopped halfway does not emit `finished`, so a
    // reversal cannot hide the badge early.
    connect(&fade_, &QAbstractAnimation::finished, this, [this] { setVisible(isPresented_); });
}

void CanvasBadge::setPresented(bool isPresented) {
    if (std::exchange(isPresented_, isPresented) == isPresented)
        return;
    // Needed before fading in, as a hidden widget paints nothing; before fading out it changes
    // nothing.
    show();
    fade_.stop();
    // With no start value set, the fade begins at the current opacity: turned back at 0.4, it runs
    // from 0.4 to 0 without a jump.
    fade_.setEndValue(isPresented ? 1.0 : 0.0);
    fade_.start();
}

void CanvasBadge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(withOpacity(colors::System::background(palette()), kBackgroundOpacity));
    painter.setPen(QPen(withOpacity(colors::System::secondaryText(palette()), kOutlineOpacity), kOutlineWidth));
    // The inset keeps the outline, centred on the edge, inside the widget. A height of 26 leaves
    // 25, hence a radius of 12.5.
    const QRectF capsule = QRectF(rect()).adjusted(kOutlineWidth, kOutlineWidth, -kOutlineWidth, -kOutlineWidth);
    painter.drawRoundedRect(capsule, capsule.height() / 2, capsule.height() / 2);
}

}  // namespace penloom
