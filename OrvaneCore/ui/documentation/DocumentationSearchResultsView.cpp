/*
 * Switches between a placeholder page and a list page as results come in. setResults() stores the
 * results and hands their headings to a string model, so a row number in the list is also an index
 * into the stored results. Clicks and the Return key both end in select(), which turns the row
 * back into its result and passes it to the owner's callback.
 */
#include "OrvaneCore/ui/documentation/DocumentationSearchResultsView.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/controls/SymbolView.h"
#include "OrvaneCore/ui/documentation/SearchResultDelegate.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "OrvaneCore/utilities/design/DesignTokens.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QStringListModel>

namespace orvane {
namespace {

// The values are the indexes at which the constructor inserts the pages, so the order here and the
// order of insertion must agree.
enum Page { placeholderPage, listPage };

}  // namespace

// The labels and the list start without a parent and get one when the page layouts take them in.
DocumentationSearchResultsView::DocumentationSearchResultsView(const QString& title,
                                                               DocumentationSearchConfiguration configuration,
                                                               SelectAction onSelect)
    : configuration_(std::move(configuration)), onSelect_(std::move(onSelect)),
      noResults_(makeSecondaryLabel({}, TextStyle::title2)), count_(makeSecondaryLabel({}, TextStyle::title3)),
      list_(new QListView), headings_(new QStringListModel(this)) {
    setBackground(*this, colors::Document::background);
    configureList();
    insertWidget(placeholderPage, makePlaceholder());
    insertWidget(listPage, makeListPage(title));
}

void DocumentationSearchResultsView::setResults(const std::string& query,
                                                std::vector<DocumentationSearchResult> results) {
    results_ = std::move(results);
    QStringList headings;
    for (const DocumentationSearchResult& result : results_)
        headings.append(toQt(result.heading));
    // The results are replaced before the model, so that by the time the list learns of the new
    // rows, each row number already fits `results_`.
    headings_->setStringList(headings);
    list_->scrollToTop();

    if (results_.empty())
        noResults_->setText(toQt(configuration_.noResults(query)));
    else
        count_->setText(toQt(configuration_.resultsCount(results_.size())));
    setCurrentIndex(results_.empty() ? placeholderPage : listPage);
}

// The list's own `activated` signal would come on top of `clicked` on desktops that activate by a single click.
bool DocumentationSearchResultsView::eventFilter(QObject*, QEvent* event) {
    // Events other than a key press give 0, which matches neither key below and so goes on to the
    // list.
    const int key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event)->key() : 0;
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    // The current index is invalid while no row is current; select() then does nothing.
    select(list_->currentIndex());
    return true;
}

QWidget* DocumentationSearchResultsView::makePlaceholder() {
    auto* symbol = new SymbolView("search", spacing600);
    setSecondaryForeground(*symbol);
    noResults_->setAlignment(Qt::AlignCenter);
    // Wrapping goes with the ignored width below: the text breaks into lines within whatever width
    // the page has.
    noResults_->setWordWrap(true);
    // A long query must not widen the window.
    noResults_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setSpacing(spacing150);
    column->addStretch();
    column->addWidget(symbol, 0, Qt::AlignHCenter);
    column->addWidget(noResults_);
    column->addStretch();
    return page;
}

QWidget* DocumentationSearchResultsView::makeListPage(const QString& title) {
    QLabel* titleLabel = makeLabel(title);
    // The font must be set before the ascents are compared below. If the title's ascent is 17 and
    // the count's is 15, the count moves down by 2 and both stand on one baseline.
    titleLabel->setFont(boldFontFor(TextStyle::title2));
    // Box layouts know no baselines.
    count_->setContentsMargins(0, titleLabel->fontMetrics().ascent() - count_->fontMetrics().ascent(), 0, 0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(spacing300, spacing200, spacing300, spacing50);
    header->setSpacing(spacing100);
    header->addWidget(titleLabel, 0, Qt::AlignTop);
    header->addWidget(count_, 1, Qt::AlignTop);

    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins({});
    column->setSpacing(spacing50);
    column->addLayout(header);
    column->addWidget(list_, 1);
    return page;
}

void DocumentationSearchResultsView::configureList() {
    list_->setModel(headings_);
    list_->setItemDelegate(new SearchResultDelegate(results_, list_));
    // The list may take one row's size for all, so the delegate must give each row the same
    // height.
    list_->setUniformItemSizes(true);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Arrow keys still move the current index without a selection, and that index is what Return
    // acts on.
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lets the background set on the whole view show through the list.
    list_->viewport()->setAutoFillBackground(false);
    list_->viewport()->setAttribute(Qt::WA_Hover);
    // The filter sits on the list and not on its viewport, because the list has the focus and
    // receives the keys.
    list_->installEventFilter(this);
    connect(list_, &QListView::clicked, this, &DocumentationSearchResultsView::select);
}

void DocumentationSearchResultsView::select(const QModelIndex& index) {
    // A copy, since the owner answers by replacing the results.
    if (index.isValid())
        onSelect_(DocumentationSearchResult(results_[static_cast<std::size_t>(index.row())]));
}

}  // namespace orvane
