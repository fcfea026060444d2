/*
 * Splits a page into sections on first show, builds a row for each, and remembers the rows by
 * anchor. While shown, the view listens to the shared scroll target; a target with a matching row
 * starts an animation of the scroll bar and is then cleared. Hiding stops the listening but keeps
 * the rows.
 */
#include "OrvaneCore/ui/documentation/DocumentationSectionedDetailView.h"

#include "OrvaneCore/documentation/sections/DocumentationSectioner.h"

#include <QScrollBar>

#include <cmath>

namespace orvane {
namespace {

constexpr int kScrollMilliseconds = 300;

}  // namespace

DocumentationSectionedDetailView::DocumentationSectionedDetailView(
    std::shared_ptr<DocumentationPageViewModel> viewModel, ChunkBuilder chunkBuilder, ScrollTarget& scrollTarget)
    : viewModel_(std::move(viewModel)), chunkBuilder_(std::move(chunkBuilder)), scrollTarget_(scrollTarget) {
    scrolling_.setKeyValues({{0, 0.0}, {1, 1.0}});
    scrolling_.setDuration(kScrollMilliseconds);
    scrolling_.setEasingCurve(QEasingCurve::InOutCubic);
    // This signal reports scrolling by the user and is not sent by setValue(), so the user can
    // break off the animation while its own steps do not stop it.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, &scrolling_, &QVariantAnimation::stop);
}

QWidget* DocumentationSectionedDetailView::row(const std::string& anchorID) const {
    const auto found = rows_.find(anchorID);
    return found == rows_.end() ? nullptr : found->second;
}

void DocumentationSectionedDetailView::showEvent(QShowEvent* event) {
    PageScrollArea::showEvent(event);
    if (rows_.empty())
        loadSections();
    // The first scroll goes through a timer because rows that were just added have no final place
    // until the layout has run.
    firstScroll_.start({}, [this] { scrollToTarget(); });
    targetChanges_ = scrollTarget_.onChange([this](const auto&) { scrollToTarget(); });
}

void DocumentationSectionedDetailView::hideEvent(QHideEvent* event) {
    PageScrollArea::hideEvent(event);
    firstScroll_.stop();
    targetChanges_.disconnect();
}

void DocumentationSectionedDetailView::loadSections() {
    viewModel_->loadContent();
    // If two sections share an anchor, both rows are shown and the map keeps the later one.
    for (const auto& section :
         DocumentationSectioner::sections(viewModel_->content().value(), viewModel_->page().pageID))
        addRow(rows_[section.anchorID] = chunkBuilder_(section.markdownChunk));
}

void DocumentationSectionedDetailView::scrollToTarget() {
    // A target without a matching row stays set.
    if (const QWidget* target = scrollTarget_.value() ? row(*scrollTarget_.value()) : nullptr) {
        scrollTo(*target);
        scrollTarget_.set(std::nullopt);
    }
}

void DocumentationSectionedDetailView::scrollTo(const QWidget& row) {
    QScrollBar* bar = verticalScrollBar();
    scrolling_.stop();
    // Drops the handler of the previous scroll, which would otherwise pull the same bar towards
    // its old row.
    disconnect(&scrolling_, &QVariantAnimation::valueChanged, this, nullptr);
    // The row's place is read on every frame: it moves while the text wraps around the scroll bar that just appeared.
    connect(&scrolling_, &QVariantAnimation::valueChanged, this, [bar, &row, start = bar->value()](const QVariant& t) {
        // A row near the end cannot reach the top, hence the limit. From 100 to a row at 900 with
        // a maximum of 500, the halfway value is 300.
        bar->setValue(qRound(std::lerp(start, std::min(row.y(), bar->maximum()), t.toDouble())));
    });
    scrolling_.start();
}

}  // namespace orvane
