/*
 * Paints a named icon as a fixed-size button and picks its colour on each paint from the pressed
 * and focus state.
 */
#include "OrvaneCore/ui/controls/SymbolButton.h"

#include "OrvaneCore/ui/style/Icons.h"
#include "OrvaneCore/ui/style/PaletteColors.h"

#include <QPainter>
#include <QTextDocument>

namespace orvane {
namespace {

constexpr int kSide = 22;

}  // namespace

SymbolButton::SymbolButton(QWidget* parent) : QAbstractButton(parent) {
    setFixedSize(kSide, kSide);
    // Tab reaches the button, but a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void SymbolButton::setSymbol(std::string iconName, const QString& help) {
    iconName_ = std::move(iconName);
    // Tool tips render text that looks like markup, so such help is escaped first. The accessible
    // name takes the text unchanged.
    setToolTip(Qt::mightBeRichText(help) ? Qt::convertFromPlainText(help) : help);
    setAccessibleName(help);
    update();
}

void SymbolButton::paintEvent(QPaintEvent*) {
    const bool isFocusedByKeyboard = hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange);
    const QColor color =
        isDown() || isFocusedByKeyboard ? colors::System::accent(palette()) : colors::System::secondaryText(palette());
    QPainter painter(this);
    orvane::icon(iconName_, color)
        .paint(&painter, rect(), Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

}  // namespace orvane
