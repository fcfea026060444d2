#pragma once

#include "Penloom/inspector/ResettableSectionHeader.h"

#include <QLabel>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Measures how far below the controls above it each section header stands, as the eye sees the gap.
namespace test {

/// Where `widget` lies in `view`.
inline QRect rectIn(const QWidget& widget, const QWidget& view) {
    return {widget.mapTo(&view, QPoint()), widget.size()};
}

/// Whether `widget` shows in `view`, takes room and holds no widget that shows: a control, a label, a button.
inline bool isShownLeaf(const QWidget& widget, const QWidget& view) {
    if (!widget.isVisibleTo(&view) || widget.width() == 0 || widget.height() == 0)
        return false;
    const QList<QWidget*> children = widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    return std::ranges::none_of(children, [&](const QWidget* child) { return child->isVisibleTo(&view); });
}

/// For each shown header of `view` below other controls, its title and the room between its top and the lowest of
/// the controls above it, in points.
inline std::vector<std::pair<std::string, int>> roomAboveSectionHeaders(const QWidget& view) {
    const QList<QWidget*> widgets = view.findChildren<QWidget*>();
    std::vector<std::pair<std::string, int>> rooms;
    for (const penloom::ResettableSectionHeader* header : view.findChildren<penloom::ResettableSectionHeader*>()) {
        if (!header->isVisibleTo(&view))
            continue;
        const QRect place = rectIn(*header, view);
        std::optional<int> lowest;
        for (const QWidget* widget : widgets) {
            if (widget == header || header->isAncestorOf(widget) || widget->isAncestorOf(header) ||
                !isShownLeaf(*widget, view))
                continue;
            const QRect other = rectIn(*widget, view);
            if (other.bottom() < place.top() && other.right() >= place.left() && other.left() <= place.right())
                lowest = std::max(lowest.value_or(other.bottom()), other.bottom());
        }
        if (lowest)
            rooms.emplace_back(header->findChild<QLabel*>()->text().toStdString(), place.top() - *lowest - 1);
    }
    return rooms;
}

}  // namespace test
