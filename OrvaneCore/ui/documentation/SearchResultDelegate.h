#pragma once

#include "OrvaneCore/documentation/search/DocumentationSearchResult.h"

#include <QAbstractItemDelegate>

namespace orvane {

/// Draws a search result as its heading over at most two lines of its snippet.
class SearchResultDelegate : public QAbstractItemDelegate {
public:
    /// Row `i` shows `results[i]`; the list must outlive the delegate's painting.
    SearchResultDelegate(const std::vector<DocumentationSearchResult>& results, QObject* parent)
        : QAbstractItemDelegate(parent), results_(results) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const std::vector<DocumentationSearchResult>& results_;
};

}  // namespace orvane
