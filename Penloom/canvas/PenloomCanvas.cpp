#include "Penloom/canvas/PenloomCanvas.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/canvas/drawing/PageBackdrop.h"
#include "Penloom/canvas/drawing/PageDrawing.h"
#include "Penloom/canvas/drawing/SelectionDrawing.h"
#include "Penloom/canvas/drawing/StrokeDrawing.h"
#include "Penloom/canvas/model/ScenePicture.h"
#include "platform/system/MainQueue.h"

#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>

namespace penloom {
using platform::AffineTransform;
using platform::Rect;
namespace {

constexpr int kAnimationMilliseconds = 250;
/// How long a frame may wait for new strokes and their picture. Drawing the old picture meanwhile would take the
/// threads that draw the new one, and show nothing new but the box.
constexpr std::chrono::milliseconds kNewStrokesWait{50};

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
    repaintHold_.setSingleShot(true);
    repaintHold_.setInterval(kNewStrokesWait);
    connect(&repaintHold_, &QTimer::timeout, this, qOverload<>(&QWidget::update));

    const auto observe = [this](const platform::Signal<>& signal, bool redraws = true) {
        connections_.push_back(signal.connect([this, redraws] { contentDidChange(redraws); }));
    };
    observe(scene_.changed);
    connections_.push_back(pictures_.changed.connect([this] {
        hasUnshownPicture_ = true;
        contentDidChange();
    }));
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

PenloomCanvas::~PenloomCanvas() {
    // The layers may go on working for others.
    for (const LayerPtr& layer : scene_.model().layers)
        layer->holdWaitingWork(false);
}

void PenloomCanvas::setViewport(const Viewport& viewport) {
    animation_.stop();
    if (viewport.zoom == viewport_.zoom) {
        zoomFrames_.forgetWaitingZoom();
        viewport_ = viewport;
        update();
        return;
    }
    zoomFrames_.askZoom(viewport, pictures_.isDrawingNewScale() || hasUnshownPicture_);
}

void PenloomCanvas::showZoom(const Viewport& viewport) {
    viewport_ = viewport;
    // A frame that waits, waits for the picture of the new scale, whose threads the smoothing of a stretched frame
    // would take; so the picture is asked for now.
    zoomFrames_.zoomDidChange(true);
    preparePictures();
}

void PenloomCanvas::animateViewport(const Viewport& viewport) {
    animationStart_ = pageGeometry().viewport;
    animation_.stop();
    zoomFrames_.forgetWaitingZoom();
    viewport_ = viewport;
    update();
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

void PenloomCanvas::paintEvent(QPaintEvent* event) {
    if (event->rect().contains(rect())) {
        repaintHold_.stop();
        zoomFrames_.framePainted(pictures_.isDrawingNewScale());
        hasUnshownPicture_ = false;
    }
    const QScopedValueRollback painting(isPainting_, true);
    QPainter painter(this);
    const CanvasGeometry geometry = pageGeometry();
    if (!(geometry.scale() > 0 && std::isfinite(geometry.scale()))) {
        painter.fillRect(rect(), backdropColor(palette()));
        return;
    }

    const PenloomDocumentModel& model = scene_.model();
    const QColor backdrop = backdropColor(palette());
    const QImage* backdropImage = backdrop_.image(painter, size(), backdrop, model.page, geometry);
    const SharedStrokes strokes = scene_.strokes();
    if (!backdropImage || !drawStrokesOverBackdrop(painter, *backdropImage, strokes, pictures_, model.page, geometry)) {
        backdrop_.draw(painter, size(), backdrop, model.page, geometry);
        drawStrokes(painter, strokes, pictures_, model.page, geometry);
    }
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
    const AffineTransform moved =
        viewInverse->then(*startInverse).then(lift_->layer->transform().matrix(drawable)).then(geometry.pageToView());
    drawStrokes(painter, lift_->strokes, liftedPictures_, scene_.model().page, geometry, moved);
}

// Painting starts computations, and nothing may be shown or hidden from inside a paint event: hence the queued notice.
// The notice may wait behind the repaint of other widgets, so the picture of what the last working layer delivers is
// asked for at once; while other layers work, or for an edit, which may come in several steps, it waits for the notice.
void PenloomCanvas::contentDidChange(bool redraws) {
    wantsRepaint_ = wantsRepaint_ || redraws || lift_;
    if (!isPainting_ && !isPreparingPictures_ && platform::MainQueue::isDraining() && !scene_.isRenderingAnyLayer())
        preparePictures();
    if (!std::exchange(hasPendingNotice_, true))
        QMetaObject::invokeMethod(
            this, [this] { noticeContentChange(); }, Qt::QueuedConnection);
}

// The picture of new strokes is asked for before the frame that shows them, which waits for them a while. A picture
// that has arrived is shown at once, though: in a drag the layers work all the time on the next value.
void PenloomCanvas::noticeContentChange() {
    hasPendingNotice_ = false;
    // A picture of a new scale given up shows nothing: the zoom that waits for it need not. One that has arrived is
    // shown first.
    if (!hasUnshownPicture_ && !pictures_.isDrawingNewScale())
        zoomFrames_.pictureGivenUp();
    preparePictures();
    if (std::exchange(wantsRepaint_, false)) {
        if (!lift_ && !hasUnshownPicture_ && (scene_.isRenderingAnyLayer() || pictures_.isDrawingNewStrokes())) {
            if (!repaintHold_.isActive())
                repaintHold_.start();
        } else {
            repaintHold_.stop();
            update();
        }
    }
    Q_EMIT contentChanged();
}

void PenloomCanvas::preparePictures() {
    // Asking for pictures can start work whose signals come back here.
    const QScopedValueRollback preparing(isPreparingPictures_, true);
    const CanvasGeometry geometry = pageGeometry();
    if (!(geometry.scale() > 0 && std::isfinite(geometry.scale())))
        return;
    const SharedStrokes strokes = scene_.strokes();
    prepareScenePicture(scene_, pictures_, strokeView(strokes, geometry, devicePixelRatioF()), geometry.pageSize,
                        hasOneProcessor_);
}

}  // namespace penloom
