/*
 * Drives a CanvasInteraction with presses, moves and releases in view points and checks what
 * becomes of the layers, the selection, the undo history and the overlay. The interaction works on
 * the fixture's own editor and selection, so a gesture's effect can be read straight from the
 * document. Expected places come from the interaction's layout in canvas points and are converted
 * to view points before they serve as pointer positions. The edge labels are tested apart from
 * this, on a layout built by hand.
 */
#include "Penloom/canvas/model/CanvasInteraction.h"

#include "tests/canvas/model/GestureTestDocument.h"
#include "tests/support/document/LayerFixtures.h"

namespace penloom {
namespace {
using namespace platform;
using Element = CanvasHit::Element;

class InteractionOverlayTest : public testing::Test {
protected:
    // Layer 0 is the drawing and starts out selected, layer 1 is the text. Must stay declared
    // before interaction, which is constructed from its editor and selection.
    test::GestureTestDocument doc{{test::svgLayer(), test::textLayer()}};
    CanvasInteraction interaction{doc.editor, doc.selection};
    Uuid maskID = Uuid::random();

    void SetUp() override {
        for (std::size_t i = 0; i < 2; ++i)
            test::settledPath(*doc.layer(i), doc.document->model().page.drawableRect());
        interaction.setGeometry({.viewSize = {1000, 800}, .pageSize = doc.document->model().page.pageRect().size()});
        interaction.setShowsBoundingBox(true);
    }

    // Read afresh on each call, so it follows the current selection and transform. There is no
    // layout while a mask is selected, and value() would then throw.
    [[nodiscard]] BoundingBoxOverlay::HandleLayout box() const { return interaction.layerLayout().value(); }
    [[nodiscard]] Point view(Point canvasPoint) const { return interaction.viewPoint(canvasPoint); }

    // Both points are in view points. The half-way move makes the drag arrive in two steps, so the
    // result must depend on the distance from the press and not on the last move alone.
    void dragFrom(Point from, Point to) {
        interaction.press(from);
        interaction.move(lerp(from, to, 0.5), false);
        interaction.move(to, false);
        interaction.release();
    }
};

TEST_F(InteractionOverlayTest, PagePointsMapAsTheRendererDrawsThem) {
    EXPECT_NEAR(interaction.geometry().fitScale(), 0.85522, 1e-5);
    // Canvas points count from the page centre, which lies in the middle of the view: 500 + 100 *
    // 0.85522 = 585.52 across and 400 + 50 * 0.85522 = 442.76 down.
    EXPECT_NEAR(view({100, 50}).x, 585.52, 0.01);
    EXPECT_NEAR(view({100, 50}).y, 442.76, 0.01);
}

TEST_F(InteractionOverlayTest, HandlesLieAboveTheBodyAndTheKnobAboveAll) {
    const auto layout = box();
    EXPECT_EQ(interaction.hitTest(view(layout.center)), (CanvasHit{Element::layerBody}));
    // The reach of a corner is measured in view points, whatever the scale. 7 to the right still
    // hits; 9 misses and, being outside the box, finds no body either.
    EXPECT_EQ(interaction.hitTest(view(layout.corners[2]) + Point{7, 0}), (CanvasHit{Element::layerCorner, 2}));
    EXPECT_EQ(interaction.hitTest(view(layout.corners[2]) + Point{9, 0}), (CanvasHit{}));
    EXPECT_EQ(interaction.hitTest(view(layout.rotationHandle) + Point{0, 8.5}), (CanvasHit{Element::layerRotation}));
    EXPECT_EQ(interaction.hitTest(view(layout.midpoints[1])), (CanvasHit{Element::layerBody}));  // no edges on a drawing
    // Label rectangles passed to the hit test win over the body beneath them.
    const Rect label{view(layout.center).x - 5, view(layout.center).y - 5, 10, 10};
    EXPECT_EQ(interaction.hitTest(view(layout.center), std::span(&label, 1)), (CanvasHit{Element::furniture}));

    // The text layer does have edge handles. box() has to be read again here, since layout still
    // describes the drawing.
    doc.selection.setSelectedLayerIDs({doc.layer(1)->id()});
    EXPECT_EQ(interaction.hitTest(view(box().midpoints[3])), (CanvasHit{Element::layerEdge, 3}));
}

TEST_F(InteractionOverlayTest, APressThatMovesLessThanTheThresholdChangesNothing) {
    const Point center = view(box().center);
    const LayerTransform before = doc.layer()->transform();
    interaction.press(center);
    // The pointer ends about 9.2 view points away, the root of 36 + 49, which is still too short
    // to start a gesture.
    interaction.move(center + Point{6, 7}, false);
    EXPECT_EQ(interaction.gesture(), nullptr);
    interaction.release();
    EXPECT_EQ(doc.layer()->transform(), before);
    EXPECT_FALSE(doc.undoManager.canUndo());
    EXPECT_TRUE(interaction.showsBoundingBox());  // a click in the box is no background click
}

TEST_F(InteractionOverlayTest, EachDragIsItsOwnStepFromItsOwnStart) {
    const double scale = interaction.geometry().scale();
    // Multiplying by the scale makes this 20 canvas points, however large the page is drawn.
    dragFrom(view(box().center), view(box().center) + Point{20 * scale, 0});
    const LayerOffset afterFirst = doc.layer()->transform().offset;
    // 30 canvas points down are 30 * 25.4 / 72 = 10.58 mm. Measuring against afterFirst shows that
    // the second drag adds to the first instead of starting from the layer's original place.
    dragFrom(view(box().center), view(box().center) + Point{0, 30 * scale});
    // Within the hundredth of a millimetre that the document keeps.
    EXPECT_NEAR(doc.layer()->transform().offset.y - afterFirst.y, 30 * 25.4 / 72, 0.01);
    EXPECT_EQ(doc.undoManager.undoActionName(), "Undo.dragLayer");
    doc.undoManager.undo();
    EXPECT_EQ(doc.layer()->transform().offset, afterFirst);
    doc.undoManager.undo();
    EXPECT_EQ(doc.layer()->transform().offset, (LayerOffset{}));
    EXPECT_FALSE(doc.undoManager.canUndo());
}

TEST_F(InteractionOverlayTest, EscapeBringsTheStartBackWithoutAStep) {
    const auto layout = box();
    interaction.press(view(layout.rotationHandle));
    interaction.move(view(layout.rotationHandle) + Point{80, 30}, false);
    ASSERT_NE(interaction.gesture(), nullptr);
    EXPECT_TRUE(interaction.badgeDegrees());
    EXPECT_NE(doc.layer()->transform().rotation, 0);
    EXPECT_TRUE(interaction.cancel());
    EXPECT_EQ(doc.layer()->transform(), (LayerTransform{}));
    EXPECT_FALSE(interaction.badgeDegrees());
    // The button is still down after the cancel, so its release must not commit anything.
    interaction.release();
    EXPECT_FALSE(doc.undoManager.canUndo());
    EXPECT_FALSE(doc.editor.isEditing());
}

TEST_F(InteractionOverlayTest, BackgroundClicksClearTheMaskThenToggleTheBox) {
    doc.editor.setNegativeMasks(doc.layer(), {{.id = maskID, .offsetMM = {0, 100}, .sizeMM = {20, 20}}});
    // The mask's offset is in millimetres from the layer's centre: 100 mm down are about 283.5
    // canvas points.
    const Point mask = view({0, 100 * 72 / 25.4});
    const Point empty{5, 5};

    interaction.setShowsBoundingBox(false);
    // Pressing a mask selects it even with the box hidden, and brings the box back.
    interaction.press(mask);
    interaction.release();
    EXPECT_EQ(doc.selection.selectedMaskID(), maskID);
    EXPECT_TRUE(interaction.showsBoundingBox());
    EXPECT_FALSE(interaction.layerLayout());  // the mask's box replaces the layer's
    EXPECT_EQ(interaction.hitTest(mask), (CanvasHit{Element::maskBody, 0, maskID}));

    // The first click only clears the mask and leaves the box shown; the second hides the box and
    // the third shows it again.
    for (const bool shows : {true, false, true}) {
        interaction.press(empty);
        interaction.release();
        EXPECT_FALSE(doc.selection.selectedMaskID());
        EXPECT_EQ(interaction.showsBoundingBox(), shows);
    }
    // The loop ended with the box shown, so one more click hides it, with two layers selected as
    // well.
    doc.selection.setSelectedLayerIDs({doc.layer(0)->id(), doc.layer(1)->id()});
    interaction.press(empty);
    interaction.release();
    EXPECT_FALSE(interaction.showsBoundingBox());
}

TEST_F(InteractionOverlayTest, LabelsTellTheEdgesInTheDisplayUnit) {
    // A box of 100 by 40 around the origin, in the order top, right, bottom, left. Label 0 tells
    // the width at the top edge and label 1 the height at the right edge, each 14 points outside
    // its midpoint: -20 - 14 = -34 and 50 + 14 = 64.
    BoundingBoxOverlay::HandleLayout layout{.corners = {Point{-50, -20}, {50, -20}, {50, 20}, {-50, 20}},
                                            .midpoints = {Point{0, -20}, {50, 0}, {0, 20}, {-50, 0}},
                                            .edgeLengthsMM = {100, 25.4}};
    const AffineTransform identity;
    auto labels = edgeLengthLabels(layout, identity, LengthUnit::millimeters);
    EXPECT_EQ(labels[0], (EdgeLengthLabel{"100.0 mm", {0, -34}}));
    EXPECT_EQ(labels[1], (EdgeLengthLabel{"25.4 mm", {64, 0}}));
    EXPECT_EQ(edgeLengthLabels(layout, identity, LengthUnit::centimeters)[1].text, "2.54 cm");
    layout.edgeLengthsMM.width = 254;
    EXPECT_EQ(edgeLengthLabels(layout, identity, LengthUnit::inches)[0].text, "10.00 in");

    // The top label moves out to 30 points from its edge, -20 - 30 = -50. The right one keeps its
    // 14 points and slides up along the edge instead, by 0.9 * 20 = 18.
    layout.showsMidpointHandles = true;  // a text's labels clear its edge handles
    labels = edgeLengthLabels(layout, identity, LengthUnit::millimeters);
    EXPECT_EQ(labels[0].center, (Point{0, -50}));
    EXPECT_EQ(labels[1].center, (Point{64, -18}));  // 90 % of the half edge
}

TEST_F(InteractionOverlayTest, TheBadgeShowsAnglesAroundZero) {
    const auto layout = box();
    const Point knob = view(layout.rotationHandle);
    const Point center = view(layout.center);
    interaction.press(knob);
    // The point opposite the knob. The badge must read 180 here and not -180.
    interaction.move(center + (center - knob), false);  // half a turn
    ASSERT_TRUE(interaction.badgeDegrees());
    EXPECT_NEAR(*interaction.badgeDegrees(), 180, 1e-6);
    // The knob stands straight above the centre of the unrotated box, so this is its distance from
    // the centre.
    const double radius = center.y - knob.y;
    interaction.move(center + Point{radius, 0}, false);  // a quarter turn clockwise
    EXPECT_NEAR(*interaction.badgeDegrees(), 90, 1e-6);
    interaction.move(center + Point{-radius, 0}, false);  // 270°
    EXPECT_NEAR(*interaction.badgeDegrees(), -90, 1e-6);
    interaction.release();
    EXPECT_FALSE(interaction.badgeDegrees());
}

}  // namespace
}  // namespace penloom
