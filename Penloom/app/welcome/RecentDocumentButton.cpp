/*
 * Paints one tile of a row of documents and keeps its size in step with its thumbnail. Showing the
 * tile loads the thumbnail, whose page size then shapes the drawn area; painting reads what
 * loading, hovering and `setRowNames` left behind. `areaHeight_` is set from outside and drives
 * both the size hint and the drawing, while the width follows from the page alone. Whoever lays
 * out a row sets the area heights and hands each tile the names of the whole row.
 */
#include "Penloom/app/welcome/RecentDocumentButton.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "Penloom/app/model/RecentDocumentTile.h"
#include "Penloom/widgets/ElidedLabel.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace penloom {
namespace {

constexpr int kNameSpacing = 6;
constexpr double kCornerRadius = 6;

QSize rounded(platform::Size size) {
    return {static_cast<int>(std::lround(size.width)), static_cast<int>(std::lround(size.height))};
}

}  // namespace

RecentDocumentButton::RecentDocumentButton(std::filesystem::path package, QWidget* parent)
    : QAbstractButton(parent), package_(std::move(package)) {
    const QString name = QString::fromStdString(RecentDocumentTile::displayName(package_));
    setText(name);
    setAccessibleName(name);
    // The name may be drawn cut short, so the tool tip gives the whole path.
    setToolTip(QString::fromStdString(package_.string()));
    setFont(orvane::fontFor(orvane::TextStyle::subheadline));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // Fixed both ways, so that a layout keeps to the size hint and does not stretch the tile.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize RecentDocumentButton::fullAreaSize() const {
    // Before a thumbnail has loaded there is no page size, and `displaySize` chooses the
    // placeholder's size from `nullopt`.
    const std::optional<platform::Size> page =
        pageSize_ ? std::optional(platform::Size{pageSize_->width(), pageSize_->height()}) : std::nullopt;
    return rounded(RecentDocumentTile::displaySize(page));
}

QSize RecentDocumentButton::thumbnailAreaSize() const {
    const QSize full = fullAreaSize();
    if (areaHeight_ == kFullAreaHeight)
        return full;
    // The cast keeps the fraction: integer division would give 0 for every height below the full
    // one. At half the height, a full area of 100 by 80 becomes 50 by 40.
    const double shrink = static_cast<double>(areaHeight_) / kFullAreaHeight;
    return rounded({full.width() * shrink, full.height() * shrink});
}

void RecentDocumentButton::setAreaHeight(int height) {
    height = std::clamp(height, 1, kFullAreaHeight);
    // A row may set the height at each fit; an unchanged one must not ask for another layout.
    if (height == areaHeight_)
        return;
    areaHeight_ = height;
    updateGeometry();
    update();
}

// Takes a height other than the current one too, so that a row can measure before it sets one. 0
// gives the gap and the name alone: 23 for a font 17 high.
int RecentDocumentButton::heightForArea(int areaHeight) const {
    return areaHeight + kNameSpacing + fontMetrics().height();
}

QSize RecentDocumentButton::sizeHint() const {
    // As wide as the full thumbnail, so that a smaller one keeps the room of its name.
    return {fullAreaSize().width(), heightForArea(areaHeight_)};
}

QRect RecentDocumentButton::thumbnailRect() const {
    // Centred in the area's height, and flush left with the name.
    QRect area({}, thumbnailAreaSize());
    // The rectangle has the thumbnail's own width, which keeps x at 0. In an area 50 high, a
    // thumbnail 30 high starts at y 10.
    area.moveCenter(QRect(0, 0, area.width(), areaHeight_).center());
    return area;
}

void RecentDocumentButton::loadThumbnail() {
    // A loaded image is kept for the tile's life, so later changes to the package do not show in
    // it.
    if (!thumbnail_.isNull())
        return;
    auto loaded = RecentDocumentTile::loadThumbnail(package_, devicePixelRatioF());
    if (!loaded)
        return;
    const platform::BitmapContext& bitmap = *loaded->image;
    // The bitmap's pixels are premultiplied ARGB32, row after row; the copy outlives it.
    thumbnail_ = QImage(bitmap.pixels(), bitmap.width(), bitmap.height(), bitmap.width() * 4,
                        QImage::Format_ARGB32_Premultiplied)
                     .copy();
    pageSize_ = QSizeF(loaded->pageSize.width, loaded->pageSize.height);
    // The page may have other proportions than the placeholder, which changes the width in the
    // size hint.
    updateGeometry();
    update();
}

void RecentDocumentButton::showEvent(QShowEvent* event) {
    QAbstractButton::showEvent(event);
    loadThumbnail();
}

void RecentDocumentButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void RecentDocumentButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void RecentDocumentButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area = thumbnailRect();
    QPainterPath outline;
    outline.addRoundedRect(area, kCornerRadius, kCornerRadius);
    const QColor secondary = orvane::colors::System::secondaryText(palette());

    painter.save();
    painter.setClipPath(outline);
    if (thumbnail_.isNull())
        painter.fillPath(outline, orvane::withOpacity(secondary, 0.15));
    else
        painter.drawImage(area, thumbnail_);
    // The clip has to go before the border is drawn: the pen is centred on the outline, so 0.75 of
    // a border 1.5 wide lies outside and would be cut off.
    painter.restore();

    const bool highlighted = hovered_ || hasFocus();
    QPen border(highlighted ? orvane::colors::System::accent(palette()) : orvane::withOpacity(secondary, 0.3),
                highlighted ? 1.5 : 1.0);
    border.setJoinStyle(Qt::MiterJoin);
    border.setCapStyle(Qt::FlatCap);
    painter.strokePath(outline, border);

    const QRect nameRect(0, areaHeight_ + kNameSpacing, width(), fontMetrics().height());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter, shownName());
}

void RecentDocumentButton::setRowNames(QStringList names) {
    if (names == rowNames_)
        return;
    rowNames_ = std::move(names);
    update();
}

QString RecentDocumentButton::shownName() const {
    // Documents are often named alike from the start ("Plot 2024-05-01", "Plot 2024-05-02"), so the end stays in sight
    // where it tells them apart, and the part that does elsewhere.
    const qsizetype index = rowNames_.indexOf(text());
    // Without row names, or with a row that lacks this one, the name is cut without regard to
    // others.
    if (index < 0)
        return fontMetrics().elidedText(text(), Qt::ElideMiddle, width());
    return elidedApart(rowNames_, fontMetrics(), width())[index];
}

}  // namespace penloom
