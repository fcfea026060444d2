#pragma once

#include "Penloom/canvas/drawing/PageBackdrop.h"
#include "Penloom/canvas/model/CanvasGeometry.h"
#include "Penloom/canvas/model/CanvasScene.h"
#include "Penloom/canvas/model/StrokePictureCache.h"
#include "Penloom/canvas/model/ZoomFramePacer.h"
#include "Penloom/document/selection/DocumentSelection.h"
#include "platform/system/Processors.h"

#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

namespace penloom {

/// Shows the page as the plotter will draw it, with the selected layer's box and masks. It only draws: input is the
/// business of event filters and of widgets laid over it.
class PenloomCanvas : public QWidget {
    Q_OBJECT

public:
    /// `selection` must outlive the canvas; with none, nothing of a selection is drawn.
    PenloomCanvas(std::shared_ptr<PenloomDocument> document, const DocumentSelection* selection,
                  QWidget* parent = nullptr);
    ~PenloomCanvas() override;

    /// The zoom and pan; during an animation, those at its end; while a zoom waits to be shown, that zoom.
    [[nodiscard]] const Viewport& viewport() const noexcept {
        return zoomFrames_.waitingZoom() ? *zoomFrames_.waitingZoom() : viewport_;
    }
    /// Sets the viewport. A new zoom is shown in frames paced as a display shows them (`ZoomFramePacer`); one that
    /// comes within a frame of the last, as a turning wheel's do, while the picture of the zoom shown is on its way,
    /// waits until a frame has shown that picture or the zooms rest, so that each picture that arrives is shown sharp
    /// rather than stretched further.
    void setViewport(const Viewport& viewport);
    /// Sets the viewport and lets the picture glide there.
    void animateViewport(const Viewport& viewport);

    /// Whether the selected layer's box and handles are drawn.
    [[nodiscard]] bool showsBoundingBox() const noexcept { return showsBoundingBox_; }
    void setShowsBoundingBox(bool shows);

    /// While a drag changes the transform of `layer`, the layer is drawn from a picture of its strokes at the start,
    /// moved along with the transform, so that its strokes are not inked again for every frame. After `dropLayer` the
    /// picture stays until one of the strokes at their new place has arrived.
    void liftLayer(const LayerPtr& layer);
    void dropLayer();
    [[nodiscard]] bool isLifting() const noexcept { return lift_.has_value(); }

    /// Where the page is drawn at this moment.
    [[nodiscard]] CanvasGeometry pageGeometry() const;
    /// Whether a layer's geometry or the picture of the strokes is being computed.
    [[nodiscard]] bool isRendering() const;

Q_SIGNALS:
    /// The document, the selection or `isRendering` has changed.
    void contentChanged();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Lift {
        LayerPtr layer;
        LayerTransform start;
        SharedStrokes strokes;
        bool isLanding = false;
    };

    /// Repaints, unless `redraws` is false, and announces the change.
    void contentDidChange(bool redraws = true);
    /// Asks for pictures, repaints now or once new strokes have their picture, and emits `contentChanged`.
    void noticeContentChange();
    /// Asks for the picture of the strokes that the next frame shows, so that it is drawn while that frame waits.
    void preparePictures();
    void drawLiftedLayer(QPainter& painter, const SharedStrokes& strokes, const CanvasGeometry& geometry);
    /// Shows `viewport`, a new zoom, in the frames to come, and asks for its picture.
    void showZoom(const Viewport& viewport);

    CanvasScene scene_;
    PageBackdrop backdrop_;
    StrokePictureCache pictures_;
    StrokePictureCache liftedPictures_;
    std::optional<Lift> lift_;
    const DocumentSelection* selection_;
    Viewport viewport_;
    Viewport animationStart_;
    QVariantAnimation animation_;
    bool showsBoundingBox_ = false;
    bool hasPendingNotice_ = false;
    bool isPainting_ = false;
    bool isPreparingPictures_ = false;
    bool wantsRepaint_ = false;
    bool hasUnshownPicture_ = false;  ///< A picture of the strokes has arrived since the last frame.
    /// Whether the layers and the pictures share one processor, and so take turns.
    bool hasOneProcessor_ = platform::usableProcessorCount() <= 1;
    QTimer repaintHold_;
    ZoomFramePacer zoomFrames_{[this] { update(); }, [this](const Viewport& viewport) { showZoom(viewport); }};
    std::vector<platform::Connection> connections_;
};

}  // namespace penloom
