/*
 * Lays out a toolbar above a stack that holds the split view and, if search is configured, the
 * results. The browser object is the shared state: the sidebar sets its selected page ID, which
 * makes showSelectedPage() rebuild the title and the detail. Typed text goes into the browser's
 * search text, and its `searched` signal then fills the results and picks the visible part of the
 * stack. Showing the view selects a default page and starts the search index; hiding it cancels
 * the index.
 */
#include "OrvaneCore/ui/documentation/DocumentationView.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/controls/Separator.h"
#include "OrvaneCore/ui/documentation/DocumentationSearchResultsView.h"
#include "OrvaneCore/ui/documentation/DocumentationSectionedDetailView.h"
#include "OrvaneCore/ui/documentation/DocumentationSidebar.h"
#include "OrvaneCore/ui/documentation/PlainTextView.h"
#include "OrvaneCore/ui/style/Icons.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "OrvaneCore/utilities/design/DesignTokens.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QSplitter>
#include <QStackedLayout>

namespace orvane {
namespace {

constexpr int kSearchFieldWidth = 240;
constexpr int kSearchFieldPadding = 3;

// Indexes into `content_`. The second exists only when a search is configured.
enum Content { splitView, searchResults };

}  // namespace

// `browser_` is built from `configuration_`, so the configuration must stay declared before it.
DocumentationView::DocumentationView(Configuration configuration, QWidget* parent)
    : QWidget(parent), configuration_(std::move(configuration)),
      browser_(configuration_.pages, configuration_.urlProvider), title_(makeLabel({})), content_(new QStackedLayout),
      detail_(new QStackedLayout) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins({});
    column->setSpacing(0);
    column->addLayout(makeToolbar());
    column->addWidget(makeSeparator());
    column->addLayout(content_, 1);

    content_->insertWidget(splitView, makeSplitView());
    if (configuration_.searchConfiguration)
        addSearchResults();
    // Comes last, since showSelectedPage() fills `detail_`, which makeSplitView() has placed in
    // its page by now.
    connections_.push_back(browser_.selectedPageID.subscribe([this](const auto&) { showSelectedPage(); }));
}

DocumentationView::~DocumentationView() {
    // The parts refer to the browser, which would be gone by the time the base class destroys them.
    connections_.clear();
    // Direct children are enough, as each deletes its own descendants; a recursive list would hold
    // pointers to widgets that are already gone. The connections go first because their handlers
    // use these widgets.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void DocumentationView::showEvent(QShowEvent*) {
    browser_.selectDefaultPage();
    if (configuration_.searchConfiguration)
        browser_.buildSearchIndex();
}

void DocumentationView::hideEvent(QHideEvent*) {
    browser_.cancelSearchIndex();
}

QLayout* DocumentationView::makeToolbar() {
    title_->setFont(boldFontFor(TextStyle::title3));
    // A long page title must not force the window wider.
    title_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    title_->setContentsMargins(0, spacing50, 0, spacing50);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(spacing200, spacing100, spacing150, spacing100);
    row->setSpacing(spacing200);
    row->addWidget(title_, 1);
    if (configuration_.searchConfiguration)
        row->addWidget(makeSearchField());
    return row;
}

QLineEdit* DocumentationView::makeSearchField() {
    auto* field = new QLineEdit;
    field->setPlaceholderText(toQt(configuration_.searchConfiguration->prompt));
    setSecondaryPlaceholder(*field);
    field->setAccessibleName(field->placeholderText());
    field->setClearButtonEnabled(true);
    field->addAction(icon("search"), QLineEdit::LeadingPosition);
    field->setFixedWidth(kSearchFieldWidth);
    field->setTextMargins(0, kSearchFieldPadding, 0, kSearchFieldPadding);
    // Escape clears a search; in an empty field it is left to the window, which closes on it.
    auto* clear = new QShortcut(QKeySequence::Cancel, field, field, &QLineEdit::clear, Qt::WidgetShortcut);
    // The field starts out empty, and an enabled shortcut would keep Escape from the window.
    clear->setEnabled(false);

    connect(field, &QLineEdit::textChanged, this, [this, clear](const QString& text) {
        clear->setEnabled(!text.isEmpty());
        browser_.searchText.set(text.toStdString());
    });
    // Carries changes made elsewhere into the field. The comparison stops the echo of the user's
    // own typing, for which setText() would throw the cursor to the end.
    connections_.push_back(browser_.searchText.onChange([field](const std::string& text) {
        if (field->text().toStdString() != text)
            field->setText(toQt(text));
    }));
    return field;
}

QWidget* DocumentationView::makeSplitView() {
    auto* page = new QWidget;
    setBackground(*page, colors::Document::background);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins({});
    row->setSpacing(0);
    // Stands in for the splitter's handle, which has no width below.
    row->addWidget(makeSeparator(Qt::Vertical));
    row->addLayout(detail_, 1);

    auto* splitter = new QSplitter;
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(0);
    splitter->addWidget(new DocumentationSidebar(browser_, configuration_.navigationTitle));
    splitter->addWidget(page);
    // The page alone has a stretch factor, so a wider window gives its extra room to the page and
    // leaves the sidebar as it was.
    splitter->setStretchFactor(splitter->indexOf(page), 1);
    splitter->setSizes({DocumentationSidebar::kIdealWidth, 1});
    return splitter;
}

// Must be called only with a search configuration, which is dereferenced here, and after the split
// view is inserted, so that the results land at their index.
void DocumentationView::addSearchResults() {
    auto* results =
        new DocumentationSearchResultsView(configuration_.navigationTitle, *configuration_.searchConfiguration,
                                           std::bind_front(&DocumentationBrowser::selectSearchResult, &browser_));
    content_->insertWidget(searchResults, results);
    connections_.push_back(browser_.searched.connect([this, results] {
        const std::string query = browser_.trimmedSearchText();
        results->setResults(query, browser_.searchResults());
        // The query is trimmed, so a field with nothing but spaces brings the split view back.
        content_->setCurrentIndex(query.empty() ? splitView : searchResults);
    }));
}

// Chooses the view from the file format and the builders at hand. Markdown goes to the section
// builder first, then to the whole-page builder, then to plain text. Any other format is plain
// text, even when both builders are set.
QWidget* DocumentationView::makeDetail(const DocumentationPage* page) {
    if (!page) {
        QLabel* placeholder = makeSecondaryLabel(configuration_.detailPlaceholder);
        placeholder->setAlignment(Qt::AlignCenter);
        return placeholder;
    }
    const auto viewModel = browser_.viewModel(*page);
    const bool isMarkdown = page->fileFormat == DocumentationFileFormat::markdown;
    // This view scrolls by itself and takes the browser's scroll target, so it is returned without
    // the scroll area used below.
    if (isMarkdown && configuration_.markdownChunkViewBuilder) {
        return new DocumentationSectionedDetailView(viewModel, configuration_.markdownChunkViewBuilder,
                                                    browser_.scrollTarget);
    }
    auto* area = new PageScrollArea;
    area->addRow(isMarkdown && configuration_.markdownViewBuilder ? configuration_.markdownViewBuilder(viewModel)
                                                                  : new PlainTextView(viewModel));
    return area;
}

void DocumentationView::showSelectedPage() {
    const DocumentationPage* page = browser_.selectedPage();
    title_->setText(page ? toQt(page->header.value_or(page->title)) : configuration_.navigationTitle);
    setWindowTitle(title_->text());
    // The old view must go before the new one is added: a stacked layout makes a widget current by
    // itself when it is the first one. On the first call there is no current widget, and deleting
    // null does nothing.
    delete detail_->currentWidget();
    detail_->addWidget(makeDetail(page));
}

}  // namespace orvane
