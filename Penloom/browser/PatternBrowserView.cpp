/*
 * Shows the kinds of patterns in titled sections that can be grouped and searched. The grouping,
 * the search text and the width of the viewport are the whole input of rebuild(), which replaces
 * the entire list; a change to one of them leads there. The header stays in place throughout, so
 * typing keeps its focus. A click on a thumbnail travels from the card through a callback to the
 * owner.
 */
#include "Penloom/browser/PatternBrowserView.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/controls/Separator.h"
#include "OrvaneCore/ui/style/Icons.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "Penloom/browser/PatternBrowserCard.h"
#include "Penloom/browser/SvgThumbnailImage.h"
#include "Penloom/browser/model/BrowserLayout.h"
#include "Penloom/widgets/LocalizedText.h"
#include "Penloom/widgets/SegmentedControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace penloom {

// The view makes a single thumbnail service and hands it to every card, so the service outlives
// the cards that a rebuild throws away.
PatternBrowserView::PatternBrowserView(OnSelect onSelect, QWidget* parent)
    : QWidget(parent), onSelect_(std::move(onSelect)),
      service_(PatternThumbnailService::make(SvgThumbnailImage::loader())) {
    setMinimumSize(480, 480);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(16, 12, 16, 12);
    header->setSpacing(16);
    auto* groupBy = new QLabel(localizedText("Pattern.Browser.groupByLabel"));
    header->addWidget(groupBy);
    std::vector<QString> titles;
    for (const BrowserGrouping grouping : platform::allCases<BrowserGrouping>())
        titles.push_back(orvane::toQt(title(grouping)));
    picker_ = new SegmentedControl(titles);
    picker_->setCurrentIndex(static_cast<int>(grouping_));
    // The segment index is cast straight to the enum and back, which needs the values of
    // BrowserGrouping to run from 0 in the order of allCases().
    picker_->onChoose = [this](int index) { setGrouping(static_cast<BrowserGrouping>(index)); };
    header->addWidget(picker_);
    header->addStretch();

    search_ = new QLineEdit;
    search_->setPlaceholderText(localizedText("Pattern.Browser.searchPlaceholder"));
    orvane::setSecondaryPlaceholder(*search_);
    search_->addAction(orvane::icon("search", orvane::colors::System::secondaryText(palette())),
                       QLineEdit::LeadingPosition);
    search_->setMaximumWidth(280);
    search_->setMinimumWidth(180);
    clear_ = new QToolButton;
    clear_->setIcon(orvane::icon("cancel-circle", orvane::colors::System::secondaryText(palette())));
    clear_->setAutoRaise(true);
    clear_->setToolTip(localizedText("Pattern.Browser.clearSearch"));
    clear_->setVisible(false);
    connect(clear_, &QToolButton::clicked, this, [this] { setQuery({}); });
    // Typing, the clear button and setQuery() all arrive here, so the button's visibility and the
    // list cannot drift apart from the text.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) {
        clear_->setVisible(!text.isEmpty());
        rebuild();
    });
    header->addWidget(search_);
    header->addWidget(clear_);
    column->addLayout(header);
    column->addWidget(orvane::makeSeparator());

    scroll_ = new QScrollArea;
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    column->addWidget(scroll_, 1);
    scroll_->viewport()->installEventFilter(this);
    // Focus given to the browser goes to the search field, so the user can type at once.
    setFocusProxy(search_);
    // The viewport may not have its final width yet; the event filter corrects the list after the
    // layout.
    rebuild();
}

// The picker is set even when the grouping stays the same, so that it agrees with calls from code;
// only a real change costs a rebuild.
void PatternBrowserView::setGrouping(BrowserGrouping grouping) {
    picker_->setCurrentIndex(static_cast<int>(grouping));
    if (grouping == grouping_)
        return;
    grouping_ = grouping;
    rebuild();
}

QString PatternBrowserView::query() const {
    return search_->text();
}

// Works through textChanged, which the field sends only when the text differs; setting the same
// text again rebuilds nothing.
void PatternBrowserView::setQuery(const QString& query) {
    search_->setText(query);
}

// The pointers are good only until the next rebuild(), which deletes the cards with their list.
std::vector<PatternBrowserCard*> PatternBrowserView::cards() const {
    std::vector<PatternBrowserCard*> result;
    if (list_)
        for (PatternBrowserCard* card : list_->findChildren<PatternBrowserCard*>())
            result.push_back(card);
    return result;
}

// Found by object name, because the cards contain labels too. The texts come back in capitals, as
// rebuild() made them.
QStringList PatternBrowserView::headings() const {
    QStringList result;
    if (list_)
        for (const QLabel* label : list_->findChildren<QLabel*>(QStringLiteral("heading")))
            result << label->text();
    return result;
}

bool PatternBrowserView::isShowingNoResults() const {
    return list_ && list_->findChild<QLabel*>(QStringLiteral("noResults")) != nullptr;
}

// Watches without consuming: the resize still goes on to the viewport.
bool PatternBrowserView::eventFilter(QObject* watched, QEvent* event) {
    // The list follows the width of the scroll area's viewport, which is known only once it has been laid out.
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize) {
        const BrowserLayout layout = BrowserLayout::forWidth(scroll_->viewport()->width());
        // Most steps of a resize that change neither value are ignored. The rebuild is queued
        // because it replaces the scroll area's widget, which should not happen in the middle of
        // that area's own resize; when it runs, it reads the width anew.
        if (layout.columnCount != laidOutColumns_ || layout.cardWidth != laidOutCardWidth_)
            QMetaObject::invokeMethod(
                this, [this] { rebuild(); }, Qt::QueuedConnection);
    }
    return QWidget::eventFilter(watched, event);
}

// Builds a complete new list, then swaps it in. It records the columns and card width used, which
// eventFilter() compares with the next size.
void PatternBrowserView::rebuild() {
    // A viewport without a width yet is treated as 980 wide.
    const double width = scroll_->viewport()->width() > 0 ? scroll_->viewport()->width() : 980;
    const BrowserLayout layout = BrowserLayout::forWidth(width);
    laidOutColumns_ = layout.columnCount;
    laidOutCardWidth_ = layout.cardWidth;
    // Read before the swap, so that the new list can be put back to the same place.
    const int scrolled = scroll_->verticalScrollBar()->value();

    list_ = new QWidget;
    auto* stack = new QVBoxLayout(list_);
    stack->setContentsMargins(16, 16, 16, 16);
    stack->setSpacing(24);
    const std::vector<BrowserSection> sections = browserSections(grouping_, search_->text().toStdString());
    for (const BrowserSection& section : sections) {
        auto* block = new QVBoxLayout;
        block->setSpacing(12);
        auto* heading = new QLabel(orvane::toQt(section.title).toUpper());
        heading->setObjectName(QStringLiteral("heading"));
        QFont font = orvane::fontFor(orvane::TextStyle::subheadline);
        font.setWeight(QFont::DemiBold);
        heading->setFont(font);
        orvane::setSecondaryForeground(*heading);
        block->addWidget(heading);
        // Steps through the kinds one row at a time. With 7 kinds and 3 columns the rows start at
        // 0, 3 and 6, and the last ends at min(7, 9) = 7 with a single card. The column count must
        // be at least 1, or the loop would not advance.
        for (std::size_t first = 0; first < section.kinds.size();
             first += static_cast<std::size_t>(layout.columnCount)) {
            auto* row = new QHBoxLayout;
            row->setSpacing(static_cast<int>(BrowserLayout::kCardSpacing));
            const std::size_t end =
                std::min(section.kinds.size(), first + static_cast<std::size_t>(layout.columnCount));
            for (std::size_t i = first; i < end; ++i) {
                const PatternKind kind = section.kinds[i];
                row->addWidget(new PatternBrowserCard(service_, kind, layout.cardWidth,
                                                      [this, kind](std::int64_t index) {
                                                          // An empty handler is allowed, and a click then does
                                                          // nothing.
                                                          if (onSelect_)
                                                              onSelect_(kind, index);
                                                      }),
                               0, Qt::AlignTop);
            }
            // Keeps the cards of a short last row at the left instead of spreading them over the
            // width.
            row->addStretch();
            block->addLayout(row);
        }
        stack->addLayout(block);
    }
    if (sections.empty()) {
        auto* empty = new QLabel(localizedText("Pattern.Browser.searchPlaceholder"));
        // isShowingNoResults() looks for this name, so the two must match.
        empty->setObjectName(QStringLiteral("noResults"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setContentsMargins(40, 40, 40, 40);
        orvane::setSecondaryForeground(*empty);
        stack->addWidget(empty);
    }
    stack->addStretch();
    scroll_->setWidget(list_);  // deletes the previous list
    // The scroll bar limits the value to its range, so a position beyond a shorter list lands at
    // the end of it.
    scroll_->verticalScrollBar()->setValue(scrolled);
}

}  // namespace penloom
