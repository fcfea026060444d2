/*
 * Turns the list of recent documents into a row of tiles and fits that row to the width and height
 * it is given. `loadRecentURLs` rebuilds the row only when the list has changed, then calls
 * `fitRow`, as do a new height limit and a new width. The layout `tiles_` is the only record of
 * the tiles and their order, so both methods read them back through `tiles()`.
 */
#include "Penloom/app/welcome/RecentFilesSection.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "Penloom/app/welcome/RecentDocumentButton.h"
#include "Penloom/document/session/RecentDocuments.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <map>

namespace penloom {
namespace {

constexpr int kSpacing = 12;
constexpr int kTileSpacing = 16;
constexpr int kRowPadding = 4;
constexpr int kEmptyPadding = 16;
/// The least height of a thumbnail's area, in points, when the window is short of room.
constexpr int kSmallestAreaHeight = 24;

}  // namespace

RecentFilesSection::RecentFilesSection(OnOpen onOpen, QWidget* parent)
    : QWidget(parent), onOpen_(std::move(onOpen)),
      emptyNote_(orvane::makeSecondaryLabel(localizedText("Welcome.noRecentFiles"), orvane::TextStyle::subheadline)),
      scroll_(new QScrollArea), tiles_(new QHBoxLayout) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSpacing);
    title_ = orvane::makeLabel(localizedText("Welcome.recentFilesSection"));
    title_->setFont(orvane::boldFontFor(orvane::TextStyle::title3));
    column->addWidget(title_);

    emptyNote_->setContentsMargins(0, kEmptyPadding, 0, kEmptyPadding);
    column->addWidget(emptyNote_);

    auto* strip = new QWidget;
    strip->setLayout(tiles_);
    tiles_->setContentsMargins(kRowPadding, kRowPadding, kRowPadding, kRowPadding);
    tiles_->setSpacing(kTileSpacing);
    tiles_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The strip has its layout by now, as `QScrollArea` requires: with a layout added later, the
    // strip would not be visible.
    scroll_->setWidget(strip);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    // Must follow `setWidget`, which turns the background filling of its widget on.
    strip->setAutoFillBackground(false);
    column->addWidget(scroll_);
    // The state for an empty list. `loadRecentURLs` does not set it on a first empty result, since
    // that equals the initial `recentURLs_` and returns early.
    scroll_->hide();

    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            loadRecentURLs();
    });
}

std::vector<RecentDocumentButton*> RecentFilesSection::tiles() const {
    std::vector<RecentDocumentButton*> found;
    for (int index = 0; index < tiles_->count(); ++index)
        if (auto* tile = qobject_cast<RecentDocumentButton*>(tiles_->itemAt(index)->widget()))
            found.push_back(tile);
    return found;
}

void RecentFilesSection::loadRecentURLs() {
    std::vector<std::filesystem::path> urls = RecentDocuments::paths();
    // The order counts too: the same documents in another order rebuild the row.
    if (urls == recentURLs_)
        return;
    recentURLs_ = std::move(urls);

    // A tile whose document stays listed keeps its thumbnail.
    std::map<std::filesystem::path, RecentDocumentButton*> kept;
    // `tiles()` returns a copy, so taking widgets out of the layout does not disturb the loop. The
    // tiles leave the layout but stay alive.
    for (RecentDocumentButton* tile : tiles()) {
        tiles_->removeWidget(tile);
        kept.emplace(tile->package(), tile);
    }
    for (const std::filesystem::path& url : recentURLs_) {
        RecentDocumentButton* tile = nullptr;
        if (const auto found = kept.find(url); found != kept.end()) {
            tile = found->second;
            // What is left in `kept` after the loop is no longer listed. Going from A, B, C to C,
            // A reuses two tiles in their new order and leaves B to be deleted.
            kept.erase(found);
        } else {
            tile = new RecentDocumentButton(url);
            // The path is captured by value, because `url` refers into `recentURLs_`, which the
            // next change of the list replaces.
            connect(tile, &QAbstractButton::clicked, this, [this, url] { onOpen_(url); });
        }
        tiles_->addWidget(tile, 0, Qt::AlignTop);
    }
    for (const auto& [url, tile] : kept)
        delete tile;
    QStringList names;
    for (const RecentDocumentButton* tile : tiles())
        names.append(tile->text());
    // A second pass, since each tile needs the names of the whole row, including those after it.
    for (RecentDocumentButton* tile : tiles())
        tile->setRowNames(names);

    emptyNote_->setVisible(recentURLs_.empty());
    scroll_->setVisible(!recentURLs_.empty());
    fitRow();
}

void RecentFilesSection::setHeightLimit(int height) {
    // In the welcome window the limit comes from the heights of this section and its neighbour,
    // which `fitRow` may change in turn. Once their sum settles, the same limit comes back and the
    // chain ends here.
    if (height == heightLimit_)
        return;
    heightLimit_ = height;
    fitRow();
}

void RecentFilesSection::fitRow() {
    const std::vector<RecentDocumentButton*> shown = tiles();
    // A tile is as wide at every height, so whether the row scrolls sideways does not depend on its height.
    int rowWidth = 2 * kRowPadding + kTileSpacing * std::max(0, static_cast<int>(shown.size()) - 1);
    for (const RecentDocumentButton* tile : shown)
        rowWidth += tile->sizeHint().width();
    // Three tiles 100 wide need 2 * 4 + 2 * 16 + 300 = 340; in a narrower row, the scroll bar's
    // height is added to the padding.
    const int around =
        2 * kRowPadding + (rowWidth > scroll_->width() ? scroll_->horizontalScrollBar()->sizeHint().height() : 0);
    int least = around;
    int full = around;
    for (const RecentDocumentButton* tile : shown) {
        least = std::max(least, tile->heightForArea(kSmallestAreaHeight) + around);
        full = std::max(full, tile->heightForArea(RecentDocumentButton::kFullAreaHeight) + around);
    }
    const int room = heightLimit_ - title_->sizeHint().height() - kSpacing;
    // Without a limit, `room` is close to `INT_MAX` and gives `full`; a negative `room` gives
    // `least`.
    const int rowHeight = std::clamp(room, least, full);
    scroll_->setFixedHeight(rowHeight);
    // `heightForArea(0)` is the part that does not shrink. With 8 around and 23 for gap and name,
    // a row 80 high leaves an area of 49.
    for (RecentDocumentButton* tile : shown)
        tile->setAreaHeight(std::clamp(rowHeight - around - tile->heightForArea(0), kSmallestAreaHeight,
                                       RecentDocumentButton::kFullAreaHeight));
}

void RecentFilesSection::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // `fitRow` changes the height itself, so only a new width calls for another fit.
    if (event->size().width() != event->oldSize().width())
        fitRow();
}

void RecentFilesSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    loadRecentURLs();
}

}  // namespace penloom
