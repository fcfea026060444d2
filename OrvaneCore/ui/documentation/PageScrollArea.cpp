/*
 * Holds the rows in a column that ends in a stretch, so few rows stay packed at the top.
 */
#include "OrvaneCore/ui/documentation/PageScrollArea.h"

#include "OrvaneCore/utilities/design/DesignTokens.h"

#include <QVBoxLayout>

namespace orvane {

PageScrollArea::PageScrollArea() {
    auto* content = new QWidget;
    column_ = new QVBoxLayout(content);
    column_->setContentsMargins(spacing300, spacing200, spacing300, spacing200);
    column_->setSpacing(0);
    column_->addStretch(1);

    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(content);
}

void PageScrollArea::addRow(QWidget* row) {
    // The stretch is the last item: with two rows it sits at index 2, where the new row goes.
    column_->insertWidget(column_->count() - 1, row);
    row->show();
}

}  // namespace orvane
