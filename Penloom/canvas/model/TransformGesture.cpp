/*
 * Turns a drag on a layer's box into edits of that layer through the document editor. `change`
 * hands each event to the handler of the gesture's handle, which copies the transform or text
 * configuration it starts from once and works out every later result from that copy and the whole
 * drag so far, so clamping and rounding do not build up between events. Body, rotation and
 * non-text corner drags write the transform, a text's corner writes its configuration, and an edge
 * drag writes both.
 */
#include "Penloom/canvas/model/TransformGesture.h"

#include "Penloom/text/TextEngine.h"

#include <cmath>
#include <numbers>

namespace penloom {
using namespace platform;
namespace {

constexpr double kLeastCornerDistance = 1;  ///< View points from the centre at which a corner drag may start.
constexpr double kLeastScale = 0.01;
constexpr double kLeastTextSizeMM = 0.5;
constexpr double kLeastBoxSideMM = 1;
constexpr double kLeastCircularBoxHeightMM = 5;
constexpr double kSnapDegrees = 15;

}  // namespace

TransformGesture::TransformGesture(DocumentEditor& editor, LayerPtr layer, Handle handle, int edge, Point center,
                                   double scale)
    : editor_(editor), layer_(std::move(layer)), handle_(handle), edge_(edge), center_(center), scale_(scale) {}

double TransformGesture::minimumBoxHeightMM(const TextConfig& text) {
    if (isCircular(text.textLayout))
        return kLeastCircularBoxHeightMM;
    // The amplitude counts in text sizes and swings to both sides: 4 mm text with an amplitude of
    // 0.5 needs 2 * 0.5 * 4 = 4 mm more.
    const double swing = text.textLayout == TextLayout::wave ? 2 * text.waveAmplitude * text.sizeMM : 0;
    return TextEngine(text).textHeightMM() + swing;
}

LayerPtr TransformGesture::movedLayer() const {
    // These drags rewrite the text configuration rather than the placement alone, so they report
    // no moved layer.
    const bool changesText = handle_ == Handle::edge || (handle_ == Handle::corner && layer_->body().text());
    return changesText ? nullptr : layer_;
}

std::string_view TransformGesture::actionKey() const {
    switch (handle_) {
    case Handle::body: return "Undo.dragLayer";
    case Handle::corner: return layer_->body().text() ? "Undo.scaleText" : "Undo.scaleLayer";
    case Handle::edge: return "Undo.resizeTextBox";
    case Handle::rotation: return "Undo.rotateLayer";
    }
    return "Undo.changeTransform";
}

void TransformGesture::change(const CanvasDrag& drag, bool shiftHeld) {
    switch (handle_) {
    case Handle::body:
        return move(drag);
    case Handle::corner:
        return scale(drag);
    case Handle::edge:
        return resizeEdge(drag);
    case Handle::rotation:
        return rotate(drag, shiftHeld);
    }
}

Point TransformGesture::millimetres(Point viewTranslation) const noexcept {
    return {millimetresFromView(viewTranslation.x, scale_), millimetresFromView(viewTranslation.y, scale_)};
}

void TransformGesture::move(const CanvasDrag& drag) {
    if (!startTransform_)
        startTransform_ = layer_->transform();
    const Point delta = millimetres(drag.translation());
    LayerTransform moved = *startTransform_;
    moved.offset.x += delta.x;
    moved.offset.y += delta.y;
    editor_.setTransform(layer_, moved);
}

void TransformGesture::scale(const CanvasDrag& drag) {
    const double startDistance = distance(center_, drag.startLocation);
    // The start distance divides the ratio below, so a drag that begins almost on the centre is
    // ignored instead of giving a huge factor.
    if (startDistance <= kLeastCornerDistance)
        return;
    // Only the distance from the centre counts: going from 100 to 150 view points gives 1.5, which
    // makes 4 mm text 6 mm.
    const double ratio = distance(center_, drag.location) / startDistance;
    if (const TextConfig* text = layer_->body().text()) {
        if (!startText_)
            startText_ = *text;
        TextConfig scaled = *startText_;
        scaled.sizeMM = std::max(startText_->sizeMM * ratio, kLeastTextSizeMM);
        scaled.wrapWidthMM = std::max(startText_->wrapWidthMM * ratio, kLeastBoxSideMM);
        scaled.boxHeightMM = std::max(startText_->boxHeightMM * ratio, kLeastBoxSideMM);
        editor_.setTextConfig(layer_, scaled);
        return;
    }
    if (!startTransform_)
        startTransform_ = layer_->transform();
    LayerTransform scaled = *startTransform_;
    scaled.scale = std::max(startTransform_->scale * ratio, kLeastScale);
    editor_.setTransform(layer_, scaled);
}

void TransformGesture::resizeEdge(const CanvasDrag& drag) {
    const TextConfig* text = layer_->body().text();
    if (!text || edge_ < 0 || edge_ > 3)
        return;
    if (!startText_)
        startText_ = *text;
    if (!startTransform_)
        startTransform_ = layer_->transform();

    const Point delta = millimetres(drag.translation());
    // The drag is turned back into the box's own axes, so the edge follows the pointer on a
    // rotated layer: at 90 degrees a delta of (0, 10) gives `along` 10 and `across` 0.
    const double theta = startTransform_->rotation * std::numbers::pi / 180;
    const double cosine = std::cos(theta);
    const double sine = std::sin(theta);
    const double along = delta.x * cosine + delta.y * sine;   // the box's own x axis
    const double across = delta.y * cosine - delta.x * sine;  // its own y axis

    TextConfig resized = *startText_;
    const bool isVertical = edge_ == 0 || edge_ == 2;
    // The right and bottom edges grow the box along its positive axes, the left and top ones
    // against them.
    const double sign = edge_ == 1 || edge_ == 2 ? 1 : -1;
    double change = 0;
    if (isVertical) {
        resized.boxHeightMM = std::max(startText_->boxHeightMM + sign * across, minimumBoxHeightMM(*startText_));
        change = resized.boxHeightMM - startText_->boxHeightMM;
    } else {
        resized.wrapWidthMM = std::max(startText_->wrapWidthMM + sign * along, kLeastBoxSideMM);
        change = resized.wrapWidthMM - startText_->wrapWidthMM;
    }
    // The centre follows by half the change left after clamping, which keeps the opposite edge in
    // place. Pulling the right edge of a 40 mm box out by 10 gives 50 and a shift of 5; pushing it
    // in by 60 stops at 1, a shift of -19.5.
    const double shift = change * sign / 2;
    LayerTransform moved = layer_->transform();
    moved.offset = startTransform_->offset;
    if (isVertical) {
        moved.offset.x += -shift * sine;
        moved.offset.y += shift * cosine;
    } else {
        moved.offset.x += shift * cosine;
        moved.offset.y += shift * sine;
    }
    editor_.setTextConfig(layer_, resized);
    editor_.setTransform(layer_, moved);
}

void TransformGesture::rotate(const CanvasDrag& drag, bool shiftHeld) {
    if (!startTransform_) {
        startTransform_ = layer_->transform();
        isRotating_ = true;
    }
    double angle = normalizedDegrees(startTransform_->rotation + turnDegrees(center_, drag.startLocation, drag.location));
    // The resulting angle snaps, not the turn: a layer at 10 degrees turned by 30 lands on 45.
    if (shiftHeld)
        angle = std::round(angle / kSnapDegrees) * kSnapDegrees;
    LayerTransform turned = layer_->transform();
    turned.rotation = angle;
    editor_.setTransform(layer_, turned);
    currentRotation_ = angle;
}

}  // namespace penloom
