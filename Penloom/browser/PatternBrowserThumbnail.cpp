/*
 * Draws one preset as a button, with its image or a spinner while the service has none. Each paint
 * asks the service for the image at the exact size in device pixels, so the widget stores no image
 * itself. Repaints come from the service's change signal, from hover and, as long as the image is
 * absent, from the spinner's animation, which runs only while the widget is shown.
 */
#include "Penloom/browser/PatternBrowserThumbnail.h"

#include "OrvaneCore/ui/controls/ProgressSpinner.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/browser/SvgThumbnailImage.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

/// The image lies this far inside the outline, in points.
constexpr double kImageInset = 2;
/// Far beyond any thumbnail's size on any screen; bounds the bitmap that a worker makes.
constexpr int kLargestImageSide = 2048;

}  // namespace

PatternBrowserThumbnail::PatternBrowserThumbnail(std::shared_ptr<PatternThumbnailService> service, PatternKind kind,
                                                 std::int64_t presetIndex, int side, QWidget* parent)
    : QAbstractButton(parent), service_(std::move(service)), kind_(kind), presetIndex_(presetIndex), side_(side) {
    setFixedSize(side_, side_);
    // Reached by the Tab key only; a click picks the preset without taking the focus from where it
    // was, for example the search field.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    // Indices start at 0, but the user reads them from 1: index 0 is named 1. The cast matches the
    // %lld in the key.
    setToolTip(localizedText("Pattern.Browser.presetTooltip%lld", static_cast<long long>(presetIndex_ + 1)));
    setAccessibleName(toolTip());
    orvane::ProgressSpinner::configure(spinner_);
    connect(&spinner_, &QVariantAnimation::valueChanged, this, [this] {
        // The animation goes on after the image has arrived, but its ticks then cause no more
        // painting.
        if (!hasImage())
            update();
    });
    // The signal does not say which image changed, so every thumbnail repaints; Qt merges requests
    // that come before the next paint.
    changed_ = service_->changed.connect([this] { update(); });
}

// Asks for the size that was last painted, so that the answer agrees with what is on view. Before
// the first paint the widget's own ratio stands in.
bool PatternBrowserThumbnail::hasImage() const {
    return service_->thumbnail(kind_, presetIndex_, imageSide(paintedRatio_.value_or(devicePixelRatioF()))) != nullptr;
}

QRectF PatternBrowserThumbnail::imageRect() const {
    return QRectF(rect()).adjusted(kImageInset, kImageInset, -kImageInset, -kImageInset);
}

// A thumbnail of side 100 has an image rectangle 96 wide, which gives 96 pixels at ratio 1, 144 at
// 1.5 and 192 at 2. The lower bound of 1 covers a side of 4 or less, where the insets leave no
// width.
int PatternBrowserThumbnail::imageSide(double devicePixelRatio) const {
    return std::clamp(static_cast<int>(std::lround(imageRect().width() * devicePixelRatio)), 1, kLargestImageSide);
}

void PatternBrowserThumbnail::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The device that is painted on, which is not the screen's when the thumbnail is rendered into an image.
    const double devicePixelRatio = painter.paintEngine()->paintDevice()->devicePixelRatio();
    paintedRatio_ = devicePixelRatio;
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colors = palette();
    const double scale = hovered_ ? 1.03 : 1.0;
    const QPointF centre = QRectF(rect()).center();
    // Moving the centre to the origin and back makes the scaling grow the button evenly about its
    // centre instead of from its top left corner.
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);

    const bool highlighted = hovered_ || hasFocus();
    const double outlineWidth = highlighted ? 1.5 : 1.0;
    // A pen is centred on its path, so the frame moves in by half the line's width: 0.75 for the
    // highlighted 1.5, 0.5 for the normal 1.
    const QRectF frame =
        QRectF(rect()).adjusted(outlineWidth / 2, outlineWidth / 2, -outlineWidth / 2, -outlineWidth / 2);
    QPainterPath shape;
    shape.addRoundedRect(frame, 6, 6);
    painter.fillPath(shape, orvane::colors::System::background(colors));
    painter.setPen(QPen(highlighted ? orvane::withOpacity(orvane::colors::System::accent(colors), 0.6)
                                    : orvane::withOpacity(orvane::colors::System::secondaryText(colors), 0.3),
                        outlineWidth));
    painter.drawPath(shape);

    // A null result and an image of another type both end as null here and lead to the spinner.
    const auto image = std::dynamic_pointer_cast<const SvgThumbnailImage>(
        service_->thumbnail(kind_, presetIndex_, imageSide(devicePixelRatio)));
    if (image) {
        // One image pixel to a device pixel, unless hovered or a new size is on its way.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // Cuts the image's square corners to the rounded outline. The clip is scaled together with
        // the image on hover.
        painter.setClipPath(shape);
        painter.drawImage(imageRect(), image->image());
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
