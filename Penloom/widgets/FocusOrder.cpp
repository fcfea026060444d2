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

void collectWidgets(QWidget& widget, std::vector<QWidget*>& widgets);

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

void collectWidgets(QLayout& layout, std::vector<QWidget*>& widgets, std::vector<QWidget*>& laidOut) {
    for (QLayoutItem* item : itemsInScreenOrder(layout)) {
        if (QWidget* widget = item->widget()) {
            laidOut.push_back(widget);
            collectWidgets(*widget, widgets);
        } else if (QLayout* inner = item->layout()) {
            collectWidgets(*inner, widgets, laidOut);
        }
    }
}

/// `widget` and the widgets of its window below it, in screen order, each before those it holds.
void collectWidgets(QWidget& widget, std::vector<QWidget*>& widgets) {
    widgets.push_back(&widget);
    std::vector<QWidget*> laidOut;
    if (QLayout* layout = widget.layout())
        collectWidgets(*layout, widgets, laidOut);
    for (QObject* child : widget.children()) {
        auto* inner = qobject_cast<QWidget*>(child);
        if (inner && !inner->isWindow() && std::ranges::find(laidOut, inner) == laidOut.end())
            collectWidgets(*inner, widgets);
    }
}

}  // namespace

void orderFocusByLayout(QWidget& root) {
    // Every widget moves, not only those that Tab stops at: a widget that hands its focus to a control it holds is a
    // stop too for Tab forwards, and one left behind at its old place would lead there from outside. Only widgets that
    // take the focus themselves move, so all are made to for the move; a focus proxy that is set again puts its widget
    // in front of its first child, within its own widgets.
    std::vector<QWidget*> widgets;
    collectWidgets(root, widgets);
    struct Focus {
        QWidget* widget;
        Qt::FocusPolicy policy;
        QWidget* proxy;
    };
    std::vector<Focus> focus;
    focus.reserve(widgets.size());
    for (QWidget* widget : widgets)
        focus.push_back({widget, widget->focusPolicy(), widget->focusProxy()});
    // A policy set through a proxy would be the proxy's.
    for (const Focus& each : focus)
        if (each.proxy)
            each.widget->setFocusProxy(nullptr);
    for (const Focus& each : focus)
        if (!(each.policy & Qt::TabFocus))
            each.widget->setFocusPolicy(Qt::TabFocus);
    for (std::size_t index = 1; index < widgets.size(); ++index)
        QWidget::setTabOrder(widgets[index - 1], widgets[index]);
    for (const Focus& each : focus)
        if (!(each.policy & Qt::TabFocus))
            each.widget->setFocusPolicy(each.policy);
    for (const Focus& each : focus)
        if (each.proxy)
            each.widget->setFocusProxy(each.proxy);
}

}  // namespace penloom
