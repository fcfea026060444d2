/*
 * Finds what lies under the pointer and turns a press on it into a drag or a tap. press hit-tests,
 * makes a gesture if the hit can be dragged and opens an edit in the editor; move feeds the
 * gesture once the pointer has gone far enough; release commits the edit, or cancels it and treats
 * the press as a tap. cancel abandons all of this. The press, the gesture, the recognised flag and
 * the edit count belong together and are set anew at each press. Layouts are computed afresh from
 * the document, selection and geometry, so hits follow what is drawn.
 */
#include "Penloom/canvas/model/CanvasInteraction.h"

#include "Penloom/canvas/model/MaskGesture.h"
#include "Penloom/canvas/model/TransformGesture.h"

#include <algorithm>
#include <ranges>

namespace penloom {
using namespace platform;
using BoundingBoxOverlay::HandleLayout;
using Element = CanvasHit::Element;
namespace {

// Edges up to this length have no usable direction and are not divided by.
constexpr double kShortestEdge = 0.001;
constexpr double kLabelDistance = 14;
constexpr double kLabelDistanceBeyondHandle = 30;
constexpr double kLabelSlide = 24;
// As a fraction of the way from the right midpoint to the corner, whereas the distances above are
// in view points.
constexpr double kMostLabelSlide = 0.9;

bool isInCircle(Point location, Point center, double diameter) {
    return distance(location, center) <= diameter / 2;
}

/// Whether `location` lies in the convex quadrilateral, whichever way round its corners go.
bool isInQuad(Point location, const BoundingBoxOverlay::Quad& corners) {
    // The point is inside when it lies on the same side of all four edges. In a 10 by 10 square at
    // the origin, (5, 5) gives four equal signs, while (15, 5) gives mixed ones. A point on an
    // edge yields zero, which counts for neither side.
    bool hasPositive = false;
    bool hasNegative = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const double side = cross(corners[(i + 1) % corners.size()] - corners[i], location - corners[i]);
        hasPositive = hasPositive || side > 0;
        hasNegative = hasNegative || side < 0;
    }
    return !(hasPositive && hasNegative);
}

bool isInEllipse(Point location, const BoundingBoxOverlay::Quad& corners) {
    const Point across = corners[1] - corners[0];
    const Point down = corners[3] - corners[0];
    const double width = length(across);
    const double height = length(down);
    if (width <= kShortestEdge || height <= kShortestEdge)
        return false;
    // The offset from the centre is measured along both edges in units of the radii, which makes
    // the ellipse a unit circle. In a box of 20 by 10, the offset (6, 3) becomes (0.6, 0.6), and
    // 0.72 is inside.
    const Point offset = location - (corners[0] + corners[2]) / 2;
    const double x = dot(offset, across / width) / (width / 2);
    const double y = dot(offset, down / height) / (height / 2);
    return x * x + y * y <= 1;
}

BoundingBoxOverlay::Quad mapped(const BoundingBoxOverlay::Quad& points, const AffineTransform& transform) {
    BoundingBoxOverlay::Quad result;
    std::ranges::transform(points, result.begin(), [&](Point p) { return transform.apply(p); });
    return result;
}

Point outwardNormal(Point from, Point to, Point center) {
    const Point edge = to - from;
    if (length(edge) <= kShortestEdge)
        return {0, -1};
    const Point normal = Point{-edge.y, edge.x} / length(edge);
    // The normal is flipped if it points at the centre, so the result does not depend on which way
    // round the corners go.
    return dot(center - (from + to) / 2, normal) > 0 ? -normal : normal;
}

}  // namespace

std::vector<EdgeLengthLabel> edgeLengthLabels(const HandleLayout& box, const AffineTransform& canvasToView,
                                              LengthUnit unit) {
    const Point center = canvasToView.apply(box.center);
    const auto corners = mapped(box.corners, canvasToView);
    const Point top = canvasToView.apply(box.midpoints[0]);
    const Point right = canvasToView.apply(box.midpoints[1]);

    // With midpoint handles shown, the width label moves farther out to clear the top one; the
    // height label slides along its edge towards the top right corner instead.
    const double widthDistance = box.showsMidpointHandles ? kLabelDistanceBeyondHandle : kLabelDistance;
    const Point towardsCorner = corners[1] - right;
    // The slide is 24 view points, as a fraction of the half edge: 0.4 for a half edge of 60. For
    // one of 20 the cap of 0.9 holds it to 18 points, short of the corner.
    const double slide = box.showsMidpointHandles && length(towardsCorner) > kShortestEdge
                             ? std::min(kLabelSlide / length(towardsCorner), kMostLabelSlide)
                             : 0;
    return {
        {formattedLength(box.edgeLengthsMM.width, unit),
         top + widthDistance * outwardNormal(corners[0], corners[1], center)},
        {formattedLength(box.edgeLengthsMM.height, unit),
         right + kLabelDistance * outwardNormal(corners[1], corners[2], center) + slide * towardsCorner},
    };
}

CanvasInteraction::CanvasInteraction(DocumentEditor& editor, DocumentSelection& selection)
    : editor_(editor), selection_(selection), wireframeScroll_(editor, selection) {}

// A drag still running is undone rather than committed, and changed is then emitted from here, so
// its listeners must still be able to take it.
CanvasInteraction::~CanvasInteraction() {
    cancel();
}

void CanvasInteraction::setShowsBoundingBox(bool shows) {
    if (std::exchange(showsBoundingBox_, shows) != shows)
        changed.emit();
}

LayerPtr CanvasInteraction::selectedLayer() const {
    return selection_.singleSelectedLayer(editor_.document()->model().layers);
}

// Points into the layer's own list of masks: use it at once and do not keep it across an edit.
// Null also when the selected ID is not among this layer's masks.
const LayerMask* CanvasInteraction::selectedMask() const {
    const LayerPtr layer = selectedLayer();
    if (!layer || !selection_.selectedMaskID())
        return nullptr;
    const auto& masks = layer->negativeMasks();
    const auto found = std::ranges::find(masks, *selection_.selectedMaskID(), &LayerMask::id);
    return found == masks.end() ? nullptr : &*found;
}

std::optional<HandleLayout> CanvasInteraction::layerLayout() const {
    const LayerPtr layer = selectedLayer();
    // A selected mask ID suppresses the layer's box, so the handles of a layer and of a mask are
    // not offered together.
    if (!layer || !showsBoundingBox_ || selection_.selectedMaskID())
        return std::nullopt;
    return BoundingBoxOverlay::handleLayout(*layer, editor_.document()->model().page.drawableRect(),
                                            geometry_.pageOrigin(), geometry_.scale());
}

std::optional<HandleLayout> CanvasInteraction::maskLayout() const {
    const LayerMask* mask = selectedMask();
    return mask ? std::optional(BoundingBoxOverlay::maskHandleLayout(*mask, geometry_.scale())) : std::nullopt;
}

std::vector<EdgeLengthLabel> CanvasInteraction::edgeLengthLabels(LengthUnit unit) const {
    const auto box = selectedMask() ? maskLayout() : layerLayout();
    return box ? penloom::edgeLengthLabels(*box, geometry_.canvasToView(), unit) : std::vector<EdgeLengthLabel>{};
}

Point CanvasInteraction::viewPoint(Point canvasPoint) const noexcept {
    return geometry_.canvasToView().apply(canvasPoint);
}

// Tests in the reverse of the order in which drawBox paints: knob, midpoints, corners, body. Where
// small boxes make handles overlap, the one on top wins. The index is the place in Quad, so corner
// 0 is the top left before rotation; knob and body leave it at 0.
std::optional<CanvasHit> CanvasInteraction::hitBox(Point location, const HandleLayout& box, bool isMask) const {
    const auto at = [&](Element layerElement, Element maskElement, int index = 0) {
        return CanvasHit{isMask ? maskElement : layerElement, index,
                         isMask ? selection_.selectedMaskID() : std::nullopt};
    };
    if (isInCircle(location, viewPoint(box.rotationHandle), kRotationHandleDiameter))
        return at(Element::layerRotation, Element::maskRotation);
    if (box.showsMidpointHandles)
        for (int i = 3; i >= 0; --i)
            if (isInCircle(location, viewPoint(box.midpoints[i]), kEdgeHandleDiameter))
                return at(Element::layerEdge, Element::maskEdge, i);
    for (int i = 3; i >= 0; --i)
        if (isInCircle(location, viewPoint(box.corners[i]), kCornerHandleDiameter))
            return at(Element::layerCorner, Element::maskCorner, i);
    // The whole box counts as body, even for an elliptical mask that is selected.
    if (isInQuad(location, mapped(box.corners, geometry_.canvasToView())))
        return at(Element::layerBody, Element::maskBody);
    return std::nullopt;
}

CanvasHit CanvasInteraction::hitTest(Point location, std::span<const Rect> furniture) const {
    // Furniture comes first, so that a press on it reaches neither the handles nor the tap on the
    // background.
    if (std::ranges::any_of(furniture, [&](const Rect& rect) { return rect.contains(location); }))
        return {Element::furniture};
    const LayerPtr layer = selectedLayer();
    if (!layer)
        return {};

    // Later masks are tried first, as they are drawn over earlier ones. The selected one is left
    // out because hitBox tests it with its handles.
    const auto maskHit = [&]() -> std::optional<CanvasHit> {
        for (const LayerMask& mask : layer->negativeMasks() | std::views::reverse) {
            if (mask.id == selection_.selectedMaskID())
                continue;
            const auto corners = mapped(BoundingBoxOverlay::maskHandleLayout(mask, geometry_.scale()).corners,
                                        geometry_.canvasToView());
            if (mask.shape == MaskShape::ellipse ? isInEllipse(location, corners) : isInQuad(location, corners))
                return CanvasHit{Element::mask, 0, mask.id};
        }
        return std::nullopt;
    };

    if (const auto box = maskLayout()) {
        if (const auto hit = hitBox(location, *box, true))
            return *hit;
        // While a mask is selected the layer's own box is not tried; a press beside all masks
        // returns the default hit.
        return maskHit().value_or(CanvasHit{});
    }
    if (const auto hit = maskHit())
        return *hit;
    if (const auto box = layerLayout())
        if (const auto hit = hitBox(location, *box, false))
            return *hit;
    return {};
}

// Null means that the hit starts no drag: there is no selected layer, the box it belongs to is not
// available, or the element is one that can only be tapped or ignored.
std::unique_ptr<CanvasGesture> CanvasInteraction::makeGesture(const CanvasHit& hit) const {
    const LayerPtr layer = selectedLayer();
    if (!layer)
        return nullptr;
    using TransformHandle = TransformGesture::Handle;
    using MaskHandle = MaskGesture::Handle;
    const auto transform = [&](TransformHandle handle) -> std::unique_ptr<CanvasGesture> {
        const auto box = layerLayout();
        if (!box)
            return nullptr;
        // Pivot and scale are those at the moment of the press; move later passes on nothing but
        // pointer positions.
        return std::make_unique<TransformGesture>(editor_, layer, handle, hit.index, viewPoint(box->center),
                                                  geometry_.scale());
    };
    const auto mask = [&](MaskHandle handle) -> std::unique_ptr<CanvasGesture> {
        const auto box = maskLayout();
        if (!box || !hit.maskID)
            return nullptr;
        return std::make_unique<MaskGesture>(editor_, layer, *hit.maskID, handle, hit.index, viewPoint(box->center),
                                             geometry_.scale());
    };
    switch (hit.element) {
    case Element::layerBody:
        return transform(TransformHandle::body);
    case Element::layerCorner:
        return transform(TransformHandle::corner);
    case Element::layerEdge:
        return transform(TransformHandle::edge);
    case Element::layerRotation:
        return transform(TransformHandle::rotation);
    case Element::maskBody:
        return mask(MaskHandle::body);
    case Element::maskCorner:
        return mask(MaskHandle::corner);
    case Element::maskEdge:
        return mask(MaskHandle::edge);
    case Element::maskRotation:
        return mask(MaskHandle::rotation);
    case Element::background:
    case Element::furniture:
    // An unselected mask cannot be dragged at once; release selects it first.
    case Element::mask:
        break;
    }
    return nullptr;
}

void CanvasInteraction::press(Point location, std::span<const Rect> furniture) {
    // An earlier press that never got its release is dropped here, and a pending turn of the
    // scroll is committed, both before the hit test and before a new edit is opened.
    cancel();
    wireframeScroll_.commitPendingTurn();
    const CanvasHit hit = hitTest(location, furniture);
    press_ = Press{location, hit};
    gesture_ = makeGesture(hit);
    isRecognized_ = false;
    if (gesture_) {
        // The edit is opened at the press, before it is known whether a drag follows; release
        // cancels it again after a mere tap.
        editor_.closeOpenEdit();
        editor_.beginEdit(std::string(gesture_->actionKey()));
        // Taken once the edit is open, so that ownsOpenEdit can tell this edit from a later one.
        editCount_ = editor_.editCount();
    }
}

void CanvasInteraction::move(Point location, bool shiftHeld) {
    if (!press_ || !gesture_)
        return;
    // Recognition is not withdrawn: a pointer that returns to its start is still dragging, and its
    // release is no tap.
    if (!isRecognized_) {
        if (distance(location, press_->location) < kDragThreshold)
            return;
        isRecognized_ = true;
        changed.emit();  // before the first change, while the layer is as the drag found it
    }
    // If the edit was closed or replaced meanwhile, the gesture must not write into the document
    // any more. The drag itself goes on until release or cancel.
    if (ownsOpenEdit())
        gesture_->change({press_->location, location}, shiftHeld);
    changed.emit();
}

void CanvasInteraction::release() {
    // The state is cleared before the editor and the listeners are called, so that a cancel or
    // press made from there finds no gesture running and cannot end the edit twice.
    const auto press = std::exchange(press_, std::nullopt);
    const auto gesture = std::exchange(gesture_, nullptr);
    const bool wasDrag = std::exchange(isRecognized_, false);
    if (gesture && ownsOpenEdit()) {
        if (wasDrag)
            editor_.commit(std::string(gesture->actionKey()));
        else
            editor_.cancelEdit();
    }
    // The tap is handled after the empty edit has been cancelled. Taps on handles, bodies and
    // furniture do nothing more.
    if (press && !wasDrag) {
        if (press->hit.element == Element::background)
            handleBackgroundTap();
        else if (press->hit.element == Element::mask && press->hit.maskID)
            if (const LayerPtr layer = selectedLayer())
                selectMask(layer, *press->hit.maskID);
    }
    // A tap does not emit here; its handlers do so where they change something.
    if (wasDrag)
        changed.emit();
}

bool CanvasInteraction::cancel() {
    // Read before the state is cleared, and the result tells the caller whether a recognised drag
    // was stopped. A press that had not become a drag ends silently, without its tap.
    const bool wasDrag = press_ && gesture_ && isRecognized_;
    if (gesture_ && ownsOpenEdit())
        editor_.cancelEdit();
    press_.reset();
    gesture_.reset();
    isRecognized_ = false;
    if (wasDrag)
        changed.emit();
    return wasDrag;
}

bool CanvasInteraction::ownsOpenEdit() const noexcept {
    // An open edit is not enough: another one may have been begun since the press, and this class
    // must neither commit nor cancel that one.
    return editor_.isEditing() && editor_.editCount() == editCount_;
}

std::optional<double> CanvasInteraction::badgeDegrees() const {
    const CanvasGesture* running = gesture();
    if (!running || !running->isRotating())
        return std::nullopt;
    const double angle = normalizedDegrees(running->currentRotation());
    // Shown as the shorter way round: 270 becomes -90, while 180 stays 180.
    return angle > 180 ? angle - 360 : angle;
}

// Taps step outwards: the first deselects a mask, and further ones hide and show the layer's box
// in turn. Without a selected layer the box is switched off.
void CanvasInteraction::handleBackgroundTap() {
    if (!selectedLayer()) {
        setShowsBoundingBox(false);
    } else if (selection_.selectedMaskID()) {
        selection_.setSelectedMaskID(std::nullopt);
        changed.emit();
    } else {
        setShowsBoundingBox(!showsBoundingBox_);
    }
}

void CanvasInteraction::selectMask(const LayerPtr& layer, Uuid maskID) {
    selection_.setSelectedLayerIDs({layer->id()});
    selection_.setSelectedMaskID(maskID);
    // The mask's handles do not depend on this flag, but the layer's box does, and it then appears
    // once the mask is deselected.
    setShowsBoundingBox(true);
    // Needed besides the line above, which emits nothing if the box was already switched on.
    changed.emit();
}

}  // namespace penloom
