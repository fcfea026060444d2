/*
 * Lays out one pattern kind as a card: a title row with tags, a row of preset thumbnails and a
 * wrapped description. The constructor builds everything once for a given width, so another width
 * needs a new card. Clicks on the thumbnails come back through the callback as preset indices, and
 * the card paints its own rounded background.
 */
#include "Penloom/browser/PatternBrowserCard.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "Penloom/browser/PatternBrowserThumbnail.h"
#include "Penloom/browser/TagChip.h"
#include "Penloom/browser/model/BrowserLayout.h"
#include "Penloom/foundation/DesignColors.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace penloom {

// The callback is copied into each thumbnail's click handler and called there without a check, so
// it must not be empty.
PatternBrowserCard::PatternBrowserCard(const std::shared_ptr<PatternThumbnailService>& service, PatternKind kind,
                                       double cardWidth, OnSelectPreset onSelectPreset, QWidget* parent)
    : QFrame(parent), kind_(kind) {
    setFixedWidth(static_cast<int>(cardWidth));
    setToolTip(orvane::toQt(mechanicDescription(kind)));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(static_cast<int>(BrowserLayout::kCardHorizontalPadding), 14,
                               static_cast<int>(BrowserLayout::kCardHorizontalPadding), 14);
    column->setSpacing(10);

    auto* titleRow = new QHBoxLayout;
    auto* title = new QLabel(orvane::toQt(localizedName(kind)));
    title->setFont(orvane::boldFontFor(orvane::TextStyle::headline));
    titleRow->addWidget(title);
    // The stretch sends the tags to the right edge, and the fixed spacing after it keeps a gap to
    // the title when no room is left over.
    titleRow->addStretch();
    titleRow->addSpacing(8);
    for (const VisualTag tag : visualTags(kind))
        titleRow->addWidget(new TagChip(orvane::toQt(localizedName(tag))));
    titleRow->setSpacing(4);
    column->addLayout(titleRow);

    auto* thumbnailRow = new QHBoxLayout;
    thumbnailRow->setSpacing(static_cast<int>(BrowserLayout::kThumbnailSpacing));
    const auto count = PatternConfigCodingRegistry::presets(kind).size();
    // The side depends on the number of presets as well as on the card's width. The cast cuts the
    // fraction off, so a thumbnail is never larger than computed.
    const int side = static_cast<int>(BrowserLayout::thumbnailSize(cardWidth, count));
    for (std::size_t index = 0; index < count; ++index) {
        auto* thumbnail = new PatternBrowserThumbnail(service, kind, static_cast<std::int64_t>(index), side);
        connect(thumbnail, &QAbstractButton::clicked, this,
                [onSelectPreset, index] { onSelectPreset(static_cast<std::int64_t>(index)); });
        // Kept in preset order for thumbnails(); the pointers do not own, since the widgets become
        // children of the card.
        thumbnails_.push_back(thumbnail);
        thumbnailRow->addWidget(thumbnail);
    }
    thumbnailRow->addStretch();
    column->addLayout(thumbnailRow);

    auto* description = new QLabel(orvane::toQt(visualDescription(kind)));
    description->setWordWrap(true);
    orvane::setSecondaryForeground(*description);
    column->addWidget(description);
}

void PatternBrowserCard::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Half of the 0.5 wide pen falls on either side of the path, so an inset of 0.25 keeps the
    // whole line inside the widget: it covers 0 to 0.5 from the edge.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.25, 0.25, -0.25, -0.25), 10, 10);
    painter.fillPath(shape, orvane::resolved(colors::browserCardBackground, palette()));
    painter.setPen(QPen(orvane::colors::System::separator(palette()), 0.5));
    painter.drawPath(shape);
}

}  // namespace penloom
