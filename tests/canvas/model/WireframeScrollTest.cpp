/*
 * Checks how scrolling turns the selected wireframe and how a run of scrolls becomes one undo
 * step. `rotate` changes the layer at once, and the step is recorded after a pause, which the
 * tests bring about by advancing the virtual clock. A change of selection or another edit closes
 * the turn earlier.
 */
#include "Penloom/canvas/model/WireframeScroll.h"

#include "Penloom/patterns/shapes/WireframeConfig.h"
#include "tests/canvas/model/GestureTestDocument.h"
#include "tests/support/MainLoop.h"

namespace penloom {
namespace {
using namespace std::chrono_literals;

LayerAttributes wireframeLayer(double azimuth, double elevation,
                               WireframeProjection projection = WireframeProjection::orthographic) {
    auto config = std::make_shared<WireframeConfig>();
    config->azimuthDegrees = azimuth;
    config->elevationDegrees = elevation;
    config->projection = projection;
    return {.name = "Wireframe", .body = LayerBody(PatternKind::wireframe, config)};
}

const WireframeConfig& wireframeOf(const LayerPtr& layer) {
    // The cast to a reference throws for a layer with another pattern, so a wrong index cannot
    // pass as a wireframe.
    return dynamic_cast<const WireframeConfig&>(*layer->body().pattern()->config);
}

class WireframeScrollTest : public testing::Test {
protected:
    // The first layer sits close to the ends of both ranges, so small turns already wrap. The
    // second is a wireframe at zero, the third no wireframe at all.
    test::GestureTestDocument doc{{wireframeLayer(170, -175), wireframeLayer(0, 0), test::patternLayer()}};
    WireframeScroll scroll{doc.editor, doc.selection};

    void select(std::size_t index) { doc.selection.setSelectedLayerIDs({doc.layer(index)->id()}); }
};

TEST_F(WireframeScrollTest, AnglesTurnByHalfADegreePerUnitAndWrap) {
    // Half of 40 is 20: 170 + 20 = 190 wraps to -170. Half of -20 is -10: -175 - 10 = -185 wraps
    // to 175.
    scroll.rotate(40, -20, false);
    EXPECT_DOUBLE_EQ(wireframeOf(doc.layer()).azimuthDegrees, -170);
    EXPECT_DOUBLE_EQ(wireframeOf(doc.layer()).elevationDegrees, 175);
    scroll.rotate(100, 10, true);  // Shift: the vertical delta turns the azimuth alone
    EXPECT_DOUBLE_EQ(wireframeOf(doc.layer()).azimuthDegrees, -165);
    EXPECT_DOUBLE_EQ(wireframeOf(doc.layer()).elevationDegrees, 175);
}

TEST_F(WireframeScrollTest, OtherLayersAndIsometricViewsDoNotTurn) {
    // This edit makes the one undo step that the end of the test expects to find.
    doc.editor.setBody(doc.layer(1), wireframeLayer(0, 0, WireframeProjection::isometric).body);
    const std::string lastStep = doc.undoManager.undoActionName();
    for (const std::size_t index : {1, 2}) {
        select(index);
        scroll.rotate(10, 10, false);
        EXPECT_FALSE(scroll.isTurning());
    }
    doc.selection.setSelectedLayerIDs({});
    scroll.rotate(10, 10, false);
    // Far longer than the pause that closes a turn, so a step wrongly left pending would be
    // recorded by now.
    test::advanceTime(1s);
    EXPECT_EQ(doc.undoManager.undoActionName(), lastStep);
    doc.undoManager.undo();
    EXPECT_FALSE(doc.undoManager.canUndo());
}

TEST_F(WireframeScrollTest, BurstsCloserThanTheDelayAreOneStep) {
    for (int i = 0; i < 8; ++i) {
        scroll.rotate(2, 2, false);
        test::advanceTime(200ms);
    }
    // 1.6 s have passed, but the pause counts from the latest scroll, 200 ms ago. The 50 ms below
    // complete 250 and close the turn.
    EXPECT_FALSE(doc.undoManager.canUndo());
    test::advanceTime(50ms);
    EXPECT_EQ(doc.undoManager.undoActionName(), "Undo.rotateWireframe");
    scroll.rotate(2, 2, false);  // a second turn after the pause
    test::advanceTime(250ms);
    doc.undoManager.undo();
    doc.undoManager.undo();
    EXPECT_DOUBLE_EQ(wireframeOf(doc.layer()).azimuthDegrees, 170);
    EXPECT_DOUBLE_EQ(wireframeOf(doc.layer()).elevationDegrees, -175);
    EXPECT_FALSE(doc.undoManager.canUndo());
    // Brings back the first turn alone: eight scrolls of 2 make 8 degrees, 170 + 8 = 178. The
    // second turn would add one more.
    doc.undoManager.redo();
    EXPECT_DOUBLE_EQ(wireframeOf(doc.layer()).azimuthDegrees, 178);
}

TEST_F(WireframeScrollTest, TurningBackToTheStartLeavesNoStep) {
    scroll.rotate(10, 4, false);
    // Undoes the 5 and 2 degrees of the first scroll, so the turn ends with nothing to record.
    scroll.rotate(-10, -4, false);
    test::advanceTime(250ms);
    EXPECT_FALSE(doc.undoManager.canUndo());
    EXPECT_FALSE(scroll.isTurning());
}

TEST_F(WireframeScrollTest, ATurnBelongsToItsLayerWhenTheSelectionMovesOn) {
    scroll.rotate(20, 0, false);
    select(1);
    test::advanceTime(100ms);
    // Comes before the first layer's pause is over, so two turns meet here and each must become a
    // step of its own.
    scroll.rotate(0, 20, false);
    test::advanceTime(250ms);

    ASSERT_EQ(doc.undoManager.undoActionName(), "Undo.rotateWireframe");
    doc.undoManager.undo();  // B's turn gives B back its own start, not A's
    EXPECT_DOUBLE_EQ(wireframeOf(doc.layer(1)).azimuthDegrees, 0);
    EXPECT_DOUBLE_EQ(wireframeOf(doc.layer(1)).elevationDegrees, 0);
    // The first layer keeps its turn, 170 + 10. Exactly 180 is not wrapped to -180.
    EXPECT_DOUBLE_EQ(wireframeOf(doc.layer()).azimuthDegrees, 180);
    doc.undoManager.undo();
    EXPECT_DOUBLE_EQ(wireframeOf(doc.layer()).azimuthDegrees, 170);
}

TEST_F(WireframeScrollTest, AnotherEditClosesThePendingTurnAsItsOwnStep) {
    scroll.rotate(20, 0, false);
    doc.editor.closeOpenEdit();
    doc.editor.setName(doc.layer(), "Renamed");
    // By now the turn's own pause would have ended; it must not add a step above the renaming.
    test::advanceTime(250ms);
    EXPECT_EQ(doc.undoManager.undoActionName(), "Undo.renameLayer");
    doc.undoManager.undo();
    EXPECT_EQ(doc.undoManager.undoActionName(), "Undo.rotateWireframe");
}

// The layer keeps whole degrees, as its document does; steps smaller than that still add up to a turn.
TEST_F(WireframeScrollTest, SmallStepsAddUpWhileTheLayerKeepsWhatItsDocumentKeeps) {
    // Every scroll turns by 0.15 degrees. Rounding after each one would hold the layer at 170 for
    // good, so the sum has to be kept unrounded apart from the layer.
    for (int i = 0; i < 10; ++i)
        scroll.rotate(0.3, -0.3, false);
    EXPECT_EQ(wireframeOf(doc.layer()).azimuthDegrees, 172);  // 170 + 1.5, rounded
    // -175 - 1.5 = -176.5, where the half rounds away from zero, as 171.5 does above.
    EXPECT_EQ(wireframeOf(doc.layer()).elevationDegrees, -177);
    scroll.rotate(0.3, 0, false);
    EXPECT_EQ(wireframeOf(doc.layer()).azimuthDegrees, 172);  // 171.65
}

}  // namespace
}  // namespace penloom
