#include "Penloom/canvas/PenloomCanvas.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/canvas/drawing/PageDrawing.h"
#include "Penloom/canvas/drawing/SelectionDrawing.h"
#include "Penloom/canvas/drawing/StrokeDrawing.h"

#include <QPainter>

namespace penloom {
using platform::AffineTransform;
using platform::Rect;
namespace {

constexpr int kAnimationMilliseconds = 250;

}  // namespace

PenloomCanvas::PenloomCanvas(std::shared_ptr<PenloomDocument> document, const DocumentSelection* selection,
                             QWidget* parent)
    : QWidget(parent), scene_(std::move(document)), selection_(selection) {
    setAttribute(Qt::WA_OpaquePaintEvent);

    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    animation_.setDuration(kAnimationMilliseconds);
    animation_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&animation_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));

    const auto observe = [this](const platform::Signal<>& signal, bool redraws = true) {
        connections_.push_back(signal.connect([this, redraws] { contentDidChange(redraws); }));
    };
    observe(scene_.changed);
    observe(pictures_.changed);
    observe(liftedPictures_.changed);
    // A layer or a picture that starts or stops working changes nothing drawn, but for a lifted layer's landing.
    observe(scene_.workingChanged, false);
    observe(pictures_.workingChanged, false);
    observe(liftedPictures_.workingChanged, false);
    if (selection_) {
        observe(selection_->selectedLayerIDsChanged);
        observe(selection_->selectedMaskIDChanged);
    }
}

void PenloomCanvas::setViewport(const Viewport& viewport) {
    animation_.stop();
    viewport_ = viewport;
    update();
}

void PenloomCanvas::animateViewport(const Viewport& viewport) {
    animationStart_ = pageGeometry().viewport;
    setViewport(viewport);
    animation_.start();
}

void PenloomCanvas::setShowsBoundingBox(bool shows) {
    showsBoundingBox_ = shows;
    update();
}

void PenloomCanvas::liftLayer(const LayerPtr& layer) {
    if (lift_ && lift_->layer == layer && !lift_->isLanding)
        return;
    lift_ = Lift{layer, layer->transform(), scene_.strokesOf(layer)};
    scene_.setLiftedLayer(layer);
    update();
}

void PenloomCanvas::dropLayer() {
    if (!lift_)
        return;
    lift_->isLanding = true;
    scene_.setLiftedLayer(nullptr);
    update();
}

CanvasGeometry PenloomCanvas::pageGeometry() const {
    const bool isGliding = animation_.state() == QAbstractAnimation::Running;
    return {.viewSize = orvane::fromQt(QSizeF(size())),
            .pageSize = scene_.model().page.pageRect().size(),
            .viewport = isGliding ? Viewport::between(animationStart_, viewport_, animation_.currentValue().toDouble())
                                  : viewport_};
}

bool PenloomCanvas::isRendering() const {
    return scene_.isRenderingAnyLayer() || pictures_.isWorking() || liftedPictures_.isWorking();
}

void PenloomCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), backdropColor(palette()));
    const CanvasGeometry geometry = pageGeometry();
    if (!(geometry.scale() > 0 && std::isfinite(geometry.scale())))
        return;

    const PenloomDocumentModel& model = scene_.model();
    drawPage(painter, model.page, geometry);
    const SharedStrokes strokes = scene_.strokes();
    drawStrokes(painter, strokes, pictures_, model.page, geometry);
    drawLiftedLayer(painter, strokes, geometry);
    if (const LayerPtr layer = selection_ ? selection_->singleSelectedLayer(model.layers) : nullptr) {
        if (showsBoundingBox_ && !selection_->selectedMaskID())
            drawSelectionHandles(painter, *layer, model.page, geometry, orvane::colors::System::accent(palette()));
        drawMaskOverlay(painter, *layer, selection_->selectedMaskID(), geometry);
    }
}

void PenloomCanvas::drawLiftedLayer(QPainter& painter, const SharedStrokes& strokes, const CanvasGeometry& geometry) {
    if (!lift_)
        return;
    const bool hasLanded = lift_->isLanding && pictures_.latest().view.strokes == strokes && !lift_->layer->isWorking();
    const Rect drawable = scene_.model().page.drawableRect();
    const auto startInverse = lift_->start.matrix(drawable).inverted();
    const auto viewInverse = geometry.pageToView().inverted();
    if (hasLanded || !startInverse || !viewInverse) {
        lift_.reset();
        return;
    }
    // Until a picture without the layer arrives, the layer shows where it was, and once is enough.
    if (pictures_.latest().holdsAnyOf(*lift_->strokes))
        return;
    const AffineTransform moved = viewInverse->then(*startInverse)
                                      .then(lift_->layer->transform().matrix(drawable))
                                      .then(geometry.pageToView());
    drawStrokes(painter, lift_->strokes, liftedPictures_, scene_.model().page, geometry, moved);
}

// Painting starts computations, and nothing may be shown or hidden from inside a paint event: hence the queued notice.
// It is posted before the repaint, so that the picture of new strokes is on its way before the frame that shows them.
void PenloomCanvas::contentDidChange(bool redraws) {
    if (!std::exchange(hasPendingNotice_, true)) {
        const auto notify = [this] {
            hasPendingNotice_ = false;
            preparePictures();
            Q_EMIT contentChanged();
        };
        QMetaObject::invokeMethod(this, notify, Qt::QueuedConnection);
    }
    if (redraws || lift_)
        update();
}

void PenloomCanvas::preparePictures() {
    const CanvasGeometry geometry = pageGeometry();
    if (geometry.scale() > 0 && std::isfinite(geometry.scale()))
        pictures_.prepare(strokeView(scene_.strokes(), geometry, devicePixelRatioF()), geometry.pageSize);
}

}  // namespace penloom
