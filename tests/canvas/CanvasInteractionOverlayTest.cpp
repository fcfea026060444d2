/*
 * Sends synthetic mouse, key and wheel events to a real canvas and checks what the overlay on it
 * makes of them: the box it shows, the transform of the selected layer and the undo steps left
 * behind. The fixture builds a document of two layers, a canvas and the overlay, which edits
 * through the same DocumentEditor whose UndoManager the tests inspect. Events go to the canvas,
 * not to the overlay, and are handled before each helper returns.
 */
#include "Penloom/canvas/CanvasInteractionOverlay.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"

#include "Penloom/canvas/PenloomCanvas.h"
#include "Penloom/canvas/navigation/ViewportNavigator.h"
#include "Penloom/patterns/shapes/WireframeConfig.h"
#include "tests/support/MainLoop.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/document/LayerFixtures.h"
#include "tests/support/document/SampleDocument.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace penloom {
namespace {
using namespace platform;

LayerAttributes plainWireframeLayer() {
    return {.name = "Wireframe", .body = LayerBody(PatternKind::wireframe, std::make_shared<WireframeConfig>())};
}

// Each test starts with the SVG layer selected and no undo step made by the fixture itself; the
// wireframe is the second layer, for the test that turns it.
class CanvasInteractionOverlayTest : public testing::Test {
protected:
    CanvasInteractionOverlayTest() {
        selection.setSelectedLayerIDs({layer->id()});
        canvas.resize(1000, 800);
        canvas.show();
        test::settledPath(*layer, document->model().page.drawableRect());
        // Taken after the resize, so that it is the page geometry of a 1000 by 800 canvas.
        overlay->interaction().setGeometry(canvas.pageGeometry());
    }

    // Worked out afresh on each call from the current layout, so a call after a drag need not give
    // the point where the drag began. It needs a layer with a layout, since value() has nothing to
    // return otherwise.
    [[nodiscard]] QPointF boxCenter() const {
        return orvane::toQt(overlay->interaction().viewPoint(overlay->interaction().layerLayout().value().center));
    }
    // The button that changes is always the left one, while `buttons` are those held after the
    // event: a release passes Qt::NoButton.
    void mouse(QEvent::Type type, QPointF position, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {}) {
        QMouseEvent event(type, position, canvas.mapToGlobal(position), Qt::LeftButton, buttons, modifiers);
        QApplication::sendEvent(&canvas, &event);
    }
    // Leaves the button down, so that a test can release it or cancel the drag while it runs.
    void drag(QPointF from, QPointF to) {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(QEvent::MouseMove, (from + to) / 2, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::LeftButton);
    }
    // False means that nobody took the key: a QKeyEvent starts out accepted, and QWidget's own
    // handler ignores it.
    bool key(int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&canvas, &event);
        return event.isAccepted();
    }

    // Members are initialised in this order, and the layer, editor, canvas and overlay below are
    // built from those before them.
    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({test::svgLayer(), plainWireframeLayer()}));
    LayerPtr layer = document->model().layers[0];
    UndoManager undoManager;
    DocumentEditor editor{document, &undoManager};
    DocumentSelection selection;
    PenloomCanvas canvas{document, &selection};
    CanvasInteractionOverlay* overlay = new CanvasInteractionOverlay(canvas, editor, selection);
};

TEST_F(CanvasInteractionOverlayTest, CoversTheCanvasAndShowsTheBox) {
    EXPECT_EQ(overlay->geometry(), canvas.rect());
    // No events are run before the check, so the overlay has to follow within the resize itself.
    canvas.resize(900, 700);
    EXPECT_EQ(overlay->geometry(), canvas.rect());
    EXPECT_TRUE(canvas.showsBoundingBox());
    EXPECT_EQ(overlay->furnitureRects().size(), 2u) << "the two edge labels";
}

TEST_F(CanvasInteractionOverlayTest, ANoticeThatLeavesTheLabelsWhereTheyAreRepaintsNothing) {
    // Paints still pending from the fixture are done before the filter listens, or they would
    // count as repaints.
    QCoreApplication::processEvents();
    test::PaintedRegion painted;
    canvas.installEventFilter(&painted);
    Q_EMIT canvas.contentChanged();
    // A repaint asked for with update() comes only when events run; without this the region would
    // be empty regardless.
    QCoreApplication::processEvents();
    EXPECT_TRUE(painted.region.isEmpty()) << "the overlay draws the canvas under it once more";
    EXPECT_EQ(overlay->furnitureRects().size(), 2u);
}

TEST_F(CanvasInteractionOverlayTest, ADragOfTheBoxIsOneStep) {
    const double scale = canvas.pageGeometry().scale();
    // 10 mm are 72 / 25.4 * 10 = 28.35 points, which the scale turns into canvas pixels.
    drag(boxCenter(), boxCenter() + QPointF(72 / 25.4 * 10 * scale, 0));
    mouse(QEvent::MouseButtonRelease, boxCenter(), Qt::NoButton);
    EXPECT_NEAR(layer->transform().offset.x, 10, 1e-9);
    EXPECT_EQ(undoManager.undoActionName(), "Undo.dragLayer");
    // A single undo takes back both moves of the drag.
    undoManager.undo();
    EXPECT_EQ(layer->transform(), LayerTransform{});
}

TEST_F(CanvasInteractionOverlayTest, EscapeCancelsTheRunningDrag) {
    EXPECT_FALSE(key(Qt::Key_Escape)) << "without a drag Escape is left to others";
    drag(boxCenter(), boxCenter() + QPointF(60, 40));
    EXPECT_NE(layer->transform(), LayerTransform{});
    EXPECT_TRUE(key(Qt::Key_Escape));
    EXPECT_EQ(layer->transform(), LayerTransform{});
    // The button is still down after Escape; letting it go must not record the cancelled drag.
    mouse(QEvent::MouseButtonRelease, boxCenter(), Qt::NoButton);
    EXPECT_FALSE(undoManager.canUndo());
}

TEST_F(CanvasInteractionOverlayTest, AClickBesideThePageHidesTheBox) {
    mouse(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, {5, 5}, Qt::NoButton);
    EXPECT_FALSE(canvas.showsBoundingBox());
    EXPECT_TRUE(overlay->furnitureRects().empty());
}

TEST_F(CanvasInteractionOverlayTest, ScrollingWithAltTurnsTheSelectedWireframe) {
    new ViewportNavigator(canvas, [this](Point delta, bool shift) {
        overlay->interaction().wireframeScroll().rotate(delta.x, delta.y, shift);
    });
    const LayerPtr wireframe = document->model().layers[1];
    selection.setSelectedLayerIDs({wireframe->id()});
    const Viewport viewport = canvas.viewport();
    // An angle delta of 120 is one notch of a common wheel, for which 5 degrees of elevation are
    // expected.
    QWheelEvent wheel({100, 100}, {100, 100}, {}, {0, 120}, Qt::NoButton, Qt::AltModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas, &wheel);
    EXPECT_EQ(canvas.viewport(), viewport) << "neither zoomed nor panned";
    const auto& config = dynamic_cast<const WireframeConfig&>(*wireframe->body().pattern()->config);
    EXPECT_DOUBLE_EQ(config.elevationDegrees, WireframeConfig().elevationDegrees + 5);
    // The turn is in the layer already, but its undo step is looked for only once the commit delay
    // has passed.
    test::advanceTime(WireframeScroll::kCommitDelay);
    EXPECT_EQ(undoManager.undoActionName(), "Undo.rotateWireframe");
}

}  // namespace
}  // namespace penloom
