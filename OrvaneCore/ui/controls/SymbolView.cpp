/*
 * Paints a named icon across a fixed square, and looks its colour up on each paint so that palette
 * changes show.
 */
#include "OrvaneCore/ui/controls/SymbolView.h"

#include "OrvaneCore/ui/style/Icons.h"

#include <QPainter>

namespace orvane {

SymbolView::SymbolView(std::string iconName, int side, QWidget* parent)
    : QWidget(parent), iconName_(std::move(iconName)) {
    setFixedSize(side, side);
}

void SymbolView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    icon(iconName_, palette().color(foregroundRole())).paint(&painter, rect());
}

}  // namespace orvane
