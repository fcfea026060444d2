#include "Penloom/app/welcome/RecentDocumentButton.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "Penloom/app/model/RecentDocumentTile.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>

namespace penloom {
namespace {

constexpr int kAreaHeight = 140;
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
    setToolTip(QString::fromStdString(package_.string()));
    setFont(orvane::fontFor(orvane::TextStyle::subheadline));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize RecentDocumentButton::thumbnailAreaSize() const {
    const std::optional<platform::Size> page =
        pageSize_ ? std::optional(platform::Size{pageSize_->width(), pageSize_->height()}) : std::nullopt;
    return rounded(RecentDocumentTile::displaySize(page));
}

QSize RecentDocumentButton::sizeHint() const {
    return {thumbnailAreaSize().width(), kAreaHeight + kNameSpacing + fontMetrics().height()};
}

QRect RecentDocumentButton::thumbnailRect() const {
    QRect area({}, thumbnailAreaSize());
    area.moveCenter(QRect(0, 0, width(), kAreaHeight).center());
    return area;
}

void RecentDocumentButton::loadThumbnail() {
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
    painter.restore();

    const bool highlighted = hovered_ || hasFocus();
    QPen border(highlighted ? orvane::colors::System::accent(palette()) : orvane::withOpacity(secondary, 0.3),
                highlighted ? 1.5 : 1.0);
    border.setJoinStyle(Qt::MiterJoin);
    border.setCapStyle(Qt::FlatCap);
    painter.strokePath(outline, border);

    const QRect nameRect(static_cast<int>(area.left()), kAreaHeight + kNameSpacing, static_cast<int>(area.width()),
                         fontMetrics().height());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
                     fontMetrics().elidedText(text(), Qt::ElideRight, nameRect.width()));
}

}  // namespace penloom
