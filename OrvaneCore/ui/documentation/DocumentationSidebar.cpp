/*
 * Shows the browser's pages as a list under a heading and binds the list both ways to the selected
 * page ID. A change of the ID moves the current row, and a change of the list's selection writes
 * the ID back. Both directions rely on row numbers being indexes into the browser's pages, so the
 * list must keep their order.
 */
#include "OrvaneCore/ui/documentation/DocumentationSidebar.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "OrvaneCore/utilities/design/DesignTokens.h"

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

namespace orvane {
namespace {

// Smaller than the text inset, so that the highlight reaches beyond the title on each side.
constexpr QMargins kHighlightInset{spacing100, 1, spacing100, 1};
constexpr QMargins kTextInset{spacing200, spacing75, spacing200, spacing75};

/// Draws a page's title, on a rounded highlight when it is selected.
class PageRowDelegate final : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const bool isSelected = option.state.testFlag(QStyle::State_Selected);
        const QRect text = option.rect.marginsRemoved(kTextInset);
        // The rows are drawn with one shared painter, so the pen, brush and render hint must not
        // leak into the next row.
        painter->save();
        if (isSelected) {
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(option.palette.highlight());
            painter->drawRoundedRect(option.rect.marginsRemoved(kHighlightInset), radius75, radius75);
        }
        painter->setPen(option.palette.color(isSelected ? QPalette::HighlightedText : QPalette::WindowText));
        painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                          option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // The title's length is left out, so a long title does not widen the row; paint() shortens
        // it with an ellipsis instead.
        return QSize(0, option.fontMetrics.height()).grownBy(kTextInset);
    }
};

QListWidget* makePageList(const std::vector<DocumentationPage>& pages) {
    auto* list = new QListWidget;
    list->setFrameShape(QFrame::NoFrame);
    // A view does not take ownership of its delegate, so the list is also made its parent.
    list->setItemDelegate(new PageRowDelegate(list));
    list->viewport()->setAutoFillBackground(false);
    for (const DocumentationPage& page : pages)
        list->addItem(toQt(page.title));
    return list;
}

}  // namespace

DocumentationSidebar::DocumentationSidebar(DocumentationBrowser& browser, const QString& title) {
    setMinimumWidth(kMinimumWidth);
    setMaximumWidth(kMaximumWidth);
    QLabel* heading = makeSecondaryLabel(title);
    heading->setFont(boldFontFor(TextStyle::subheadline));
    // The same inset as in the rows, which lines the heading up with the page titles.
    heading->setContentsMargins(kTextInset);
    QListWidget* list = makePageList(browser.pages());
    list->setAccessibleName(title);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, spacing100, 0, 0);
    column->setSpacing(0);
    column->addWidget(heading);
    column->addWidget(list);

    selection_ = browser.selectedPageID.subscribe([&browser, list](const auto&) {
        const DocumentationPage* page = browser.selectedPage();
        // The pointer must point into `pages()`, since its distance from the start is the row: the
        // third page gives 2. Without a page, row -1 clears the selection.
        list->setCurrentRow(page ? static_cast<int>(page - browser.pages().data()) : -1,
                            QItemSelectionModel::ClearAndSelect);
    });
    // Setting the row above also ends up here and writes back the ID that the browser already has.
    // An empty selection skips the loop, so clearing the list does not clear the ID.
    connect(list, &QListWidget::itemSelectionChanged, this, [&browser, list] {
        for (const QListWidgetItem* item : list->selectedItems())
            browser.selectedPageID.set(browser.pages()[static_cast<std::size_t>(list->row(item))].pageID);
    });
}

}  // namespace orvane
