/*
 * Turns a drag on a mask's box into a new offset, size or rotation and writes it through the
 * editor. The first change copies the mask, and later ones compute from that copy and the whole
 * drag so far, so rounding and limits don't add up from one move to the next.
 */
#include "Penloom/canvas/model/MaskGesture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace penloom {
using namespace platform;
namespace {

constexpr double kLeastMaskCornerDistance = 0.001;  ///< View points.
constexpr double kLeastRatio = 0.05;
constexpr double kLeastSideMM = 1;

}  // namespace

MaskGesture::MaskGesture(DocumentEditor& editor, LayerPtr layer, Uuid maskID, Handle handle, int edge, Point center,
                         double scale)
    : editor_(editor), layer_(std::move(layer)), maskID_(maskID), handle_(handle), edge_(edge), center_(center),
      scale_(scale) {}

std::string_view MaskGesture::actionKey() const {
    switch (handle_) {
    case Handle::body:
        return "Undo.moveMask";
    case Handle::rotation:
        return "Undo.rotateMask";
    case Handle::corner:
    case Handle::edge:
        break;
    }
    return "Undo.resizeMask";
}

const LayerMask* MaskGesture::liveMask() const {
    const auto& masks = layer_->negativeMasks();
    const auto found = std::ranges::find(masks, maskID_, &LayerMask::id);
    return found == masks.end() ? nullptr : &*found;
}

void MaskGesture::write(const LayerMask& mask) {
    // The editor takes the whole list, so one mask is replaced in a copy and the others go back as
    // they were.
    std::vector<LayerMask> masks = layer_->negativeMasks();
    const auto found = std::ranges::find(masks, maskID_, &LayerMask::id);
    if (found == masks.end())
        return;
    *found = mask;
    editor_.setNegativeMasks(layer_, std::move(masks));
}

void MaskGesture::change(const CanvasDrag& drag, bool) {
    if (!start_) {
        if (const LayerMask* mask = liveMask())
            start_ = *mask;
        else
            return;
        isRotating_ = handle_ == Handle::rotation;
    }
    LayerMask mask = *start_;
    switch (handle_) {
    case Handle::body: {
        const Point delta = drag.translation();
        mask.offsetMM += Point{millimetresFromView(delta.x, scale_), millimetresFromView(delta.y, scale_)};
        break;
    }
    case Handle::corner: {
        // Too close to the centre, the division below would give a huge or undefined ratio, so
        // such a drag changes nothing.
        const double startDistance = distance(center_, drag.startLocation);
        if (startDistance <= kLeastMaskCornerDistance)
            return;
        // A press 40 from the centre dragged to 60 gives 1.5, and a 20 × 10 mm mask becomes 30 ×
        // 15 mm. The least side applies to width and height separately, so a very small mask can
        // lose its proportions.
        const double ratio = std::max(distance(center_, drag.location) / startDistance, kLeastRatio);
        mask.sizeMM = {std::max(start_->sizeMM.width * ratio, kLeastSideMM),
                       std::max(start_->sizeMM.height * ratio, kLeastSideMM)};
        break;
    }
    case Handle::edge: {
        if (edge_ < 0 || edge_ > 3)
            return;
        const Point offset = drag.location - center_;
        const double theta = start_->rotationDegrees * std::numbers::pi / 180;
        // Clockwise from the top, 1 and 3 are the right and left edges, which set the width.
        const bool isWidth = edge_ % 2 == 1;
        // The pointer's offset is projected onto the mask's own turned axis. At 90 degrees an
        // offset of (0, 30) reaches 30 along the width and 0 along the height.
        const double reach = isWidth ? std::abs(offset.x * std::cos(theta) + offset.y * std::sin(theta))
                                     : std::abs(offset.y * std::cos(theta) - offset.x * std::sin(theta));
        // The reach covers half the side, since the centre stays put, hence the doubling.
        const double side = std::max(millimetresFromView(2 * reach, scale_), kLeastSideMM);
        (isWidth ? mask.sizeMM.width : mask.sizeMM.height) = side;
        break;
    }
    case Handle::rotation:
        mask.rotationDegrees =
            normalizedDegrees(start_->rotationDegrees + turnDegrees(center_, drag.startLocation, drag.location));
        currentRotation_ = mask.rotationDegrees;
        break;
    }
    write(mask);
}

}  // namespace penloom
