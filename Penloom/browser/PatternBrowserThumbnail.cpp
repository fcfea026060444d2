#include "Penloom/browser/PatternBrowserThumbnail.h"

#include "OrvaneCore/ui/controls/ProgressSpinner.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/browser/SvgThumbnailImage.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QPainter>
#include <QPainterPath>

namespace penloom {

PatternBrowserThumbnail::PatternBrowserThumbnail(std::shared_ptr<PatternThumbnailService> service, PatternKind kind,
                                                 std::int64_t presetIndex, int side, QWidget* parent)
    : QAbstractButton(parent), service_(std::move(service)), kind_(kind), presetIndex_(presetIndex), side_(side) {
    setFixedSize(side_, side_);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(localizedText("Pattern.Browser.presetTooltip%lld", static_cast<long long>(presetIndex_ + 1)));
    setAccessibleName(toolTip());
    orvane::ProgressSpinner::configure(spinner_);
    connect(&spinner_, &QVariantAnimation::valueChanged, this, [this] {
        if (!hasImage())
            update();
    });
    changed_ = service_->changed.connect([this] { update(); });
}

bool PatternBrowserThumbnail::hasImage() const {
    return service_->thumbnail(kind_, presetIndex_) != nullptr;
}

void PatternBrowserThumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colors = palette();
    const double scale = hovered_ ? 1.03 : 1.0;
    const QPointF centre = QRectF(rect()).center();
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);

    const bool highlighted = hovered_ || hasFocus();
    const double outlineWidth = highlighted ? 1.5 : 1.0;
    const QRectF frame =
        QRectF(rect()).adjusted(outlineWidth / 2, outlineWidth / 2, -outlineWidth / 2, -outlineWidth / 2);
    QPainterPath shape;
    shape.addRoundedRect(frame, 6, 6);
    painter.fillPath(shape, orvane::colors::System::background(colors));
    painter.setPen(QPen(highlighted ? orvane::withOpacity(orvane::colors::System::accent(colors), 0.6)
                                    : orvane::withOpacity(orvane::colors::System::secondaryText(colors), 0.3),
                        outlineWidth));
    painter.drawPath(shape);

    const auto image = std::dynamic_pointer_cast<const SvgThumbnailImage>(service_->thumbnail(kind_, presetIndex_));
    if (image) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipPath(shape);
        painter.drawImage(QRectF(rect()).adjusted(2, 2, -2, -2), image->image());
    } else {
        orvane::ProgressSpinner::draw(painter, QRectF(rect()), orvane::colors::System::secondaryText(colors),
                                      spinner_.currentValue().toDouble());
    }
}

void PatternBrowserThumbnail::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PatternBrowserThumbnail::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void PatternBrowserThumbnail::showEvent(QShowEvent* event) {
    spinner_.start();
    QAbstractButton::showEvent(event);
}

void PatternBrowserThumbnail::hideEvent(QHideEvent* event) {
    spinner_.stop();
    QAbstractButton::hideEvent(event);
}

}  // namespace penloom
