#include "Penloom/app/welcome/RecentFilesSection.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "Penloom/app/welcome/RecentDocumentButton.h"
#include "Penloom/document/session/RecentDocuments.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include <map>

namespace penloom {
namespace {

constexpr int kSpacing = 12;
constexpr int kTileSpacing = 16;
constexpr int kRowPadding = 4;
constexpr int kEmptyPadding = 16;

}  // namespace

RecentFilesSection::RecentFilesSection(OnOpen onOpen, QWidget* parent)
    : QWidget(parent), onOpen_(std::move(onOpen)),
      emptyNote_(orvane::makeSecondaryLabel(localizedText("Welcome.noRecentFiles"), orvane::TextStyle::subheadline)),
      scroll_(new QScrollArea), tiles_(new QHBoxLayout) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kSpacing);
    QLabel* title = orvane::makeLabel(localizedText("Welcome.recentFilesSection"));
    title->setFont(orvane::boldFontFor(orvane::TextStyle::title3));
    column->addWidget(title);

    emptyNote_->setContentsMargins(0, kEmptyPadding, 0, kEmptyPadding);
    column->addWidget(emptyNote_);

    auto* strip = new QWidget;
    strip->setLayout(tiles_);
    tiles_->setContentsMargins(kRowPadding, kRowPadding, kRowPadding, kRowPadding);
    tiles_->setSpacing(kTileSpacing);
    tiles_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll_->setWidget(strip);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    strip->setAutoFillBackground(false);
    column->addWidget(scroll_);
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
    if (urls == recentURLs_)
        return;
    recentURLs_ = std::move(urls);

    // A tile whose document stays listed keeps its thumbnail.
    std::map<std::filesystem::path, RecentDocumentButton*> kept;
    for (RecentDocumentButton* tile : tiles()) {
        tiles_->removeWidget(tile);
        kept.emplace(tile->package(), tile);
    }
    for (const std::filesystem::path& url : recentURLs_) {
        RecentDocumentButton* tile = nullptr;
        if (const auto found = kept.find(url); found != kept.end()) {
            tile = found->second;
            kept.erase(found);
        } else {
            tile = new RecentDocumentButton(url);
            connect(tile, &QAbstractButton::clicked, this, [this, url] { onOpen_(url); });
        }
        tiles_->addWidget(tile, 0, Qt::AlignTop);
    }
    for (const auto& [url, tile] : kept)
        delete tile;

    emptyNote_->setVisible(recentURLs_.empty());
    scroll_->setVisible(!recentURLs_.empty());
    int rowHeight = 2 * kRowPadding;
    for (const RecentDocumentButton* tile : tiles())
        rowHeight = std::max(rowHeight, tile->sizeHint().height() + 2 * kRowPadding);
    scroll_->setFixedHeight(rowHeight + scroll_->horizontalScrollBar()->sizeHint().height());
}

void RecentFilesSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    loadRecentURLs();
}

}  // namespace penloom
