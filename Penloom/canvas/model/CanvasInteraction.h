#pragma once

#include "Penloom/canvas/model/BoundingBoxOverlay.h"
#include "Penloom/canvas/model/CanvasGeometry.h"
#include "Penloom/canvas/model/CanvasGesture.h"
#include "Penloom/canvas/model/WireframeScroll.h"
#include "Penloom/foundation/LengthUnit.h"

#include <memory>

namespace penloom {

/// A label beside a box that tells the length of one of its edges.
struct EdgeLengthLabel {
    std::string text;
    platform::Point center;  ///< View points.

    bool operator==(const EdgeLengthLabel&) const = default;
};

/// What a press on the canvas lands on.
struct CanvasHit {
    enum class Element {
        background,
        furniture,  ///< A label or the badge, which take clicks without doing anything.
        layerBody,
        layerCorner,
        layerEdge,
        layerRotation,
        mask,  ///< A mask of the selected layer other than the selected one.
        maskBody,
        maskCorner,
        maskEdge,
        maskRotation,
    };

    Element element = Element::background;
    int index = 0;  ///< Of a corner (clockwise from the top left) or an edge (clockwise from the top).
    std::optional<platform::Uuid> maskID;

    bool operator==(const CanvasHit&) const = default;
};

/// The canvas's direct manipulation: which of the selected layer's box, handles and masks lies where, what a click
/// does, and the drags on them, each one undo step through the editor. Escape cancels a drag. Main thread only.
class CanvasInteraction {
public:
    /// Drags start once the pointer has gone this far, in view points.
    static constexpr double kDragThreshold = 10;
    /// Diameters of the handles' hit areas, in view points.
    static constexpr double kCornerHandleDiameter = 16;
    static constexpr double kEdgeHandleDiameter = 14;
    static constexpr double kRotationHandleDiameter = 18;

    /// Emitted when `showsBoundingBox` or a drag has started, changed or ended.
    platform::Signal<> changed;

    /// Both must outlive the interaction.
    CanvasInteraction(DocumentEditor& editor, DocumentSelection& selection);
    CanvasInteraction(const CanvasInteraction&) = delete;
    CanvasInteraction& operator=(const CanvasInteraction&) = delete;
    ~CanvasInteraction();

    /// Where the page lies now; the renderer's geometry, so that what is hit is what is drawn.
    void setGeometry(const CanvasGeometry& geometry) noexcept { geometry_ = geometry; }
    [[nodiscard]] const CanvasGeometry& geometry() const noexcept { return geometry_; }

    /// Whether the selected layer's box, handles and labels are shown.
    [[nodiscard]] bool showsBoundingBox() const noexcept { return showsBoundingBox_; }
    void setShowsBoundingBox(bool shows);

    /// The one selected layer.
    [[nodiscard]] LayerPtr selectedLayer() const;
    /// The selected mask of the selected layer.
    [[nodiscard]] const LayerMask* selectedMask() const;
    /// The layer's box as drawn, in canvas points; none while it is hidden or a mask is selected.
    [[nodiscard]] std::optional<BoundingBoxOverlay::HandleLayout> layerLayout() const;
    [[nodiscard]] std::optional<BoundingBoxOverlay::HandleLayout> maskLayout() const;
    /// The two labels of the box that is shown, layer or mask.
    [[nodiscard]] std::vector<EdgeLengthLabel> edgeLengthLabels(LengthUnit unit) const;
    [[nodiscard]] platform::Point viewPoint(platform::Point canvasPoint) const noexcept;

    /// `furniture` holds the view rectangles of the labels and the badge, which lie above everything else.
    [[nodiscard]] CanvasHit hitTest(platform::Point location, std::span<const platform::Rect> furniture = {}) const;

    /// @name The pointer, in view points
    /// @{
    void press(platform::Point location, std::span<const platform::Rect> furniture = {});
    void move(platform::Point location, bool shiftHeld);
    /// Ends a drag with its step, or acts on a click.
    void release();
    /// Brings back what the running drag changed, without a step. False when no drag is running.
    bool cancel();
    /// @}

    /// The drag that runs, once it has passed the threshold.
    [[nodiscard]] const CanvasGesture* gesture() const noexcept { return isRecognized_ ? gesture_.get() : nullptr; }
    /// Whether a button is down on the canvas.
    [[nodiscard]] bool isPressed() const noexcept { return press_.has_value(); }
    /// The angle for the badge, in (−180, 180]; none unless a drag turns a box.
    [[nodiscard]] std::optional<double> badgeDegrees() const;

    void handleBackgroundTap();
    void selectMask(const LayerPtr& layer, platform::Uuid maskID);

    /// Scrolling with Alt.
    [[nodiscard]] WireframeScroll& wireframeScroll() noexcept { return wireframeScroll_; }

private:
    struct Press {
        platform::Point location;
        CanvasHit hit;
    };

    [[nodiscard]] std::unique_ptr<CanvasGesture> makeGesture(const CanvasHit& hit) const;
    [[nodiscard]] std::optional<CanvasHit> hitBox(platform::Point location, const BoundingBoxOverlay::HandleLayout& box,
                                                  bool isMask) const;
    /// Whether the open edit of the editor is still the one that the press began.
    [[nodiscard]] bool ownsOpenEdit() const noexcept;

    DocumentEditor& editor_;
    DocumentSelection& selection_;
    CanvasGeometry geometry_;
    bool showsBoundingBox_ = false;
    std::optional<Press> press_;
    std::unique_ptr<CanvasGesture> gesture_;
    bool isRecognized_ = false;
    std::uint64_t editCount_ = 0;
    WireframeScroll wireframeScroll_;
};

/// The labels of a box in view points: the width above its top edge, the height beside its right edge, both clear of
/// the edge handles when the box has them.
[[nodiscard]] std::vector<EdgeLengthLabel> edgeLengthLabels(const BoundingBoxOverlay::HandleLayout& box,
                                                            const platform::AffineTransform& canvasToView,
                                                            LengthUnit unit);

}  // namespace penloom
