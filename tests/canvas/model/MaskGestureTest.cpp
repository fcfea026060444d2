/*
 * Runs MaskGesture against a real editor, without a canvas or hit testing: the handle, the mask's
 * centre and the scale are handed in directly. A gesture turns the way from a start point to the
 * current pointer into a new offset, size or rotation of one mask, found by its ID. The caller
 * opens the edit before the first change and commits it under the gesture's action key, which
 * makes the drag one undo step. Results are read back from the layer.
 */
#include "Penloom/canvas/model/MaskGesture.h"

#include "tests/canvas/model/GestureTestDocument.h"

namespace penloom {
namespace {
using namespace platform;
using MaskHandle = MaskGesture::Handle;

constexpr Point kMaskCenter{400, 300};
// At scale 1 a millimetre on the page is this many view points, about 2.83.
constexpr double kPointsPerMM = 72 / 25.4;

class MaskGestureTest : public testing::Test {
protected:
    test::GestureTestDocument doc{{test::patternLayer()}};
    LayerPtr layer = doc.layer();
    Uuid other = Uuid::random();
    Uuid id = Uuid::random();

    void SetUp() override {
        // The mask under test is second in the list, so a gesture that wrote to the first one or
        // changed the order would show.
        doc.editor.setNegativeMasks(layer, {{.id = other, .sizeMM = {5, 5}}, {.id = id, .sizeMM = {10, 10}}});
    }

    void setMask(LayerMask mask) {
        // Callers give only the geometry; the ID has to stay the same for the gesture to find the
        // mask.
        mask.id = id;
        doc.editor.setNegativeMasks(layer, {layer->negativeMasks()[0], mask});
    }
    [[nodiscard]] const LayerMask& mask() const { return layer->negativeMasks()[1]; }

    void drag(MaskHandle handle, Point from, Point to, double scale = 1, int edge = 0) {
        MaskGesture gesture(doc.editor, layer, id, handle, edge, kMaskCenter, scale);
        doc.editor.beginEdit();
        gesture.change({from, to}, false);
        doc.editor.commit(std::string(gesture.actionKey()));
    }
};

TEST_F(MaskGestureTest, MoveFollowsThePointerAtEveryScale) {
    for (const double scale : {2.0, 1.0}) {
        setMask({.sizeMM = {10, 10}});
        drag(MaskHandle::body, {0, 0}, {100, 0}, scale);
        // 100 view points are 100 * 25.4 / 72 = 35.28 mm at scale 1 and half of that at scale 2.
        EXPECT_NEAR(mask().offsetMM.x, 35.2778 / scale, 1e-3);
        EXPECT_EQ(mask().sizeMM, (Size{10, 10}));
    }
}

TEST_F(MaskGestureTest, CornersScaleBothSidesWithFloors) {
    struct Case {
        Size start;
        double ratio;
        Size result;
    };
    // The ratio is that of the pointer's distances from the centre. 4 by 2 at 0.25 gives 1 by 0.5,
    // and the height is raised to 1 mm. With the pointer on the centre itself, a side of 100 mm
    // stops at 5 mm.
    for (const Case c : {Case{{4, 2}, 2, {8, 4}}, Case{{4, 2}, 0.25, {1, 1}}, Case{{100, 100}, 0, {5, 5}}}) {
        setMask({.sizeMM = c.start});
        drag(MaskHandle::corner, kMaskCenter + Point{100, 0}, kMaskCenter + Point{100 * c.ratio, 0});
        EXPECT_NEAR(mask().sizeMM.width, c.result.width, 1e-9);
        EXPECT_NEAR(mask().sizeMM.height, c.result.height, 1e-9);
        EXPECT_EQ(mask().offsetMM, (Point{}));
    }
}

TEST_F(MaskGestureTest, EdgesMeasureAlongTheMasksOwnAxesAndKeepTheCentre) {
    setMask({.sizeMM = {10, 10}});
    // Edge 1 is the right one. Pulling it from 5 to 15 mm off the centre makes the half width 15,
    // so the width becomes 30 while the centre stays.
    drag(MaskHandle::edge, kMaskCenter + Point{5 * kPointsPerMM, 0}, kMaskCenter + Point{15 * kPointsPerMM, 0}, 1, 1);
    EXPECT_NEAR(mask().sizeMM.width, 30, 1e-9);
    EXPECT_EQ(mask().sizeMM.height, 10);
    EXPECT_EQ(mask().offsetMM, (Point{}));

    setMask({.sizeMM = {10, 10}, .rotationDegrees = 90});
    // Turned by 90 degrees, the mask's right edge faces down the view, so a downward drag to 20 mm
    // changes the width, to 40, and not the height.
    drag(MaskHandle::edge, kMaskCenter + Point{0, 5 * kPointsPerMM}, kMaskCenter + Point{0, 20 * kPointsPerMM}, 1, 1);
    EXPECT_NEAR(mask().sizeMM.width, 40, 1e-9);
    EXPECT_EQ(mask().sizeMM.height, 10);
}

TEST_F(MaskGestureTest, RotationStaysWithinAFullTurn) {
    // 350 + 20 = 370 wraps to 10, and 10 - 20 = -10 wraps to 350.
    for (const auto& [from, by, result] : {std::tuple{350.0, 20.0, 10.0}, {10.0, -20.0, 350.0}}) {
        setMask({.sizeMM = {10, 10}, .rotationDegrees = from});
        const double radians = by * std::numbers::pi / 180;
        drag(MaskHandle::rotation, kMaskCenter + Point{100, 0},
             kMaskCenter + 100 * Point{std::cos(radians), std::sin(radians)});
        EXPECT_NEAR(mask().rotationDegrees, result, 1e-9);
    }
}

TEST_F(MaskGestureTest, OneStepPerDragNamedByItsHandleThatKeepsTheMasksPlace) {
    for (const auto& [handle, key] : {std::pair{MaskHandle::body, "Undo.moveMask"},
                                      {MaskHandle::corner, "Undo.resizeMask"},
                                      {MaskHandle::edge, "Undo.resizeMask"},
                                      {MaskHandle::rotation, "Undo.rotateMask"}}) {
        // A copy, as the mask in the layer changes below. Each round starts from what the one
        // before left after its redo.
        const LayerMask start = mask();
        MaskGesture gesture(doc.editor, layer, id, handle, 1, kMaskCenter, 1);
        doc.editor.beginEdit();
        // Nine changes inside one edit; a single undo must take them back together.
        for (int i = 1; i < 10; ++i)
            gesture.change({kMaskCenter + Point{50, 0}, kMaskCenter + Point{50 + 3.0 * i, 7.0 * i}}, false);
        EXPECT_EQ(gesture.isRotating(), handle == MaskHandle::rotation);
        doc.editor.commit(std::string(gesture.actionKey()));
        EXPECT_EQ(doc.undoManager.undoActionName(), key);
        const LayerMask end = mask();
        doc.undoManager.undo();
        EXPECT_EQ(mask(), start);
        doc.undoManager.redo();
        EXPECT_EQ(mask(), end);
        EXPECT_EQ(layer->negativeMasks()[0].id, other);
    }
}

TEST_F(MaskGestureTest, AMaskRemovedDuringTheDragIsLeftAlone) {
    MaskGesture gesture(doc.editor, layer, id, MaskHandle::body, 0, kMaskCenter, 1);
    // The gesture still holds the ID of the mask that goes away here. The next change must neither
    // bring it back nor move the remaining mask.
    doc.editor.setNegativeMasks(layer, {layer->negativeMasks()[0]});
    gesture.change({{0, 0}, {100, 0}}, false);
    ASSERT_EQ(layer->negativeMasks().size(), 1u);
    EXPECT_EQ(layer->negativeMasks()[0].offsetMM, (Point{}));
}

}  // namespace
}  // namespace penloom
