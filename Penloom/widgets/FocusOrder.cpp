#include "Penloom/widgets/FocusOrder.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <tuple>
#include <vector>

namespace penloom {
namespace {

void collectFocusStops(QWidget& widget, std::vector<QWidget*>& stops);

/// The items of a layout in the order in which they stand: a grid's and a form's by row, then by column.
std::vector<QLayoutItem*> itemsInScreenOrder(QLayout& layout) {
    std::vector<std::tuple<int, int, int, QLayoutItem*>> items;
    for (int index = 0; index < layout.count(); ++index) {
        int row = 0;
        int column = 0;
        if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
            int rowSpan = 0;
            int columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        } else if (auto* form = qobject_cast<QFormLayout*>(&layout)) {
            QFormLayout::ItemRole role{};
            form->getItemPosition(index, &row, &role);
            column = int(role);
        } else {
            row = index;
        }
        items.emplace_back(row, column, index, layout.itemAt(index));
    }
    std::ranges::sort(items);
    std::vector<QLayoutItem*> ordered;
    ordered.reserve(items.size());
    for (const auto& item : items)
        ordered.push_back(std::get<3>(item));
    return ordered;
}

void collectFocusStops(QLayout& layout, std::vector<QWidget*>& stops, std::vector<QWidget*>& laidOut) {
    for (QLayoutItem* item : itemsInScreenOrder(layout)) {
        if (QWidget* widget = item->widget()) {
            laidOut.push_back(widget);
            collectFocusStops(*widget, stops);
        } else if (QLayout* inner = item->layout()) {
            collectFocusStops(*inner, stops, laidOut);
        }
    }
}

void collectFocusStops(QWidget& widget, std::vector<QWidget*>& stops) {
    // Tab passes over a widget that hands its focus to another.
    if ((widget.focusPolicy() & Qt::TabFocus) && !widget.focusProxy())
        stops.push_back(&widget);
    std::vector<QWidget*> laidOut;
    if (QLayout* layout = widget.layout())
        collectFocusStops(*layout, stops, laidOut);
    for (QObject* child : widget.children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        if (inner && !inner->isWindow() && std::ranges::find(laidOut, inner) == laidOut.end())
            collectFocusStops(*inner, stops);
    }
}

}  // namespace

void orderFocusByLayout(QWidget& root) {
    std::vector<QWidget*> stops;
    collectFocusStops(root, stops);
    for (std::size_t index = 1; index < stops.size(); ++index)
        QWidget::setTabOrder(stops[index - 1], stops[index]);
}

}  // namespace penloom
