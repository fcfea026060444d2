/*
 * Paints a canvas of 880 by 680 into images and checks the colours of single pixels, with a red
 * bar at 400 points and a blue one at 600 on yellow paper. Edits go through the editor to the
 * document that the canvas shows, while strokes and their picture are worked out aside. A test
 * therefore picks between two readings: one that waits until nothing is rendering, and one that
 * takes whatever the canvas has now. Processing Qt's events and settling the work are separate
 * steps, and their order decides what the canvas knows when the next frame is painted.
 */
#include "Penloom/canvas/PenloomCanvas.h"
#include "OrvaneCore/ui/bridge/QtGraphics.h"
#include "Penloom/canvas/drawing/PageDrawing.h"
#include "Penloom/canvas/model/BoundingBoxOverlay.h"
#include "Penloom/document/edit/DocumentEditor.h"
#include "tests/support/MainLoop.h"
#include "tests/support/WidgetHelpers.h"
#include "tests/support/document/LayerFixtures.h"
#include "tests/support/document/SampleDocument.h"

#include <QCoreApplication>

namespace penloom {
namespace {
using namespace platform;

const QColor kPaper(255, 255, 0);

/// A thick line across the page and beyond at `y` points.
LayerAttributes bar(double y, std::string color) {
    // The width is in millimetres: 5 mm are 14.17 points, so the bar reaches about 7.09 points to
    // either side of `y`. Of the bar at 400, the point 405 is still in the stroke and 410 is past
    // it.
    return {.body = test::FixedPattern(test::pathThrough({{{-200, y}, {800, y}}})).body(),
            .stroke = {.width = 5, .color = std::move(color)}};
}

class PenloomCanvasTest : public testing::Test {
protected:
    PenloomCanvasTest() {
        editor.setBackground("#FFFF00");
        canvas.resize(880, 680);
    }

    QImage frame(double pixelRatio = 1) {
        QImage image(canvas.size() * pixelRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(pixelRatio);
        canvas.render(&image);
        return image;
    }

    // The frame is painted before the canvas is asked whether it is rendering, because painting is
    // what asks for a missing picture: a canvas asked first could look idle with the work not yet
    // begun.
    QImage settledFrame(double pixelRatio = 1) {
        for (;; test::settle())
            if (QImage image = frame(pixelRatio); !canvas.isRendering())
                return image;
    }

    // `pixelColor` counts device pixels and ignores the image's ratio, so the view's point is
    // multiplied by it: (100.5, 80) in the view is pixel (201, 160) at a ratio of 2.
    QColor at(const QImage& image, Point pagePoint) const {
        const Point pixel = canvas.pageGeometry().pageToView().apply(pagePoint) * image.devicePixelRatio();
        return image.pixelColor(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }

    // Taking the page's origin away turns a canvas point into a page point: with an origin of
    // (-300, -400), the canvas point (0, 0) is (300, 400) on the page. White tells a handle from
    // its surroundings because the paper is yellow.
    bool hasHandle(const QImage& image, Point canvasPoint) const {
        return at(image, canvasPoint - canvas.pageGeometry().pageOrigin()) == Qt::white;
    }

    std::shared_ptr<PenloomDocument> document =
        PenloomDocument::create(test::modelWith({bar(400, "#FF0000"), bar(600, "#0000FF")}));
    const PenloomDocumentModel& model = document->model();
    DocumentEditor editor{document, nullptr};
    DocumentSelection selection;
    // Declared after the document and the selection, so that it is destroyed before them; it holds
    // a pointer to the selection.
    PenloomCanvas canvas{document, &selection};
};

TEST_F(PenloomCanvasTest, StrokesAreFullInsideTheMarginsHiddenInThemAndFaintOffThePaper) {
    const QColor backdrop = backdropColor(canvas.palette());
    for (const double pixelRatio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(pixelRatio);
        const QImage image = settledFrame(pixelRatio);
        EXPECT_EQ(at(image, {300, 400}), Qt::red);
        EXPECT_EQ(at(image, {300, 405}), Qt::red);
        EXPECT_EQ(at(image, {300, 410}), kPaper);
        EXPECT_EQ(at(image, {300, 600}), Qt::blue);
        EXPECT_EQ(at(image, {14, 400}), kPaper);
        // Red has no green in it, so a bar at a fifth of its strength leaves 0.8 of the backdrop's
        // green; the 2 allows for rounding.
        EXPECT_NEAR(at(image, {-100, 400}).green(), 0.8 * backdrop.green(), 2);
        EXPECT_EQ(at(image, {-100, 300}).rgb(), backdrop.rgb());
        EXPECT_LT(at(image, {600, 300}).green(), backdrop.green()) << "the shadow";
    }
}

TEST_F(PenloomCanvasTest, FollowsOrderVisibilityMasksAndPaperColour) {
    // Both layers now have the same path, so the colour at 400 tells which of them lies on top.
    editor.setBody(model.layers[1], model.layers[0]->body());
    EXPECT_EQ(at(settledFrame(), {300, 400}), Qt::blue);
    editor.setVisible(model.layers[1], false);
    EXPECT_EQ(at(settledFrame(), {300, 400}), Qt::red);
    // The mask is centred on the page's middle and reaches 20 mm, 56.7 points, to each side, so it
    // covers the point that was red.
    editor.setNegativeMasks(model.layers[0], {{.sizeMM = {40, 40}}});
    editor.setBackground("#ABC");
    EXPECT_EQ(at(settledFrame(), {300, 400}), Qt::white);
}

TEST_F(PenloomCanvasTest, TheOldPictureStandsInWhileZoomingAndPanning) {
    settledFrame();
    canvas.setViewport({.zoom = 6, .pan = {40, 30}});
    // Read without waiting for the picture of the new view. 404 and 411 lie some points to either
    // side of the bar's edge at about 407.1, which leaves room for the blur of an enlarged
    // picture.
    EXPECT_EQ(at(frame(), {300, 404}), Qt::red);
    EXPECT_EQ(at(frame(), {300, 411}), kPaper);

    settledFrame();
    // The zoom stays at 6 and the pan alone changes, by 40 across and 800 up, so this frame tests
    // moving the old picture without scaling it.
    canvas.setViewport({.zoom = 6, .pan = {0, -770}});
    EXPECT_EQ(at(frame(), {300, 600}), Qt::blue);
}

TEST_F(PenloomCanvasTest, ThePictureOfNewStrokesIsDrawnBeforeTheFrameThatShowsThem) {
    settledFrame();
    editor.setStroke(model.layers[0], {.width = 5, .color = "#00FF00"});
    test::settle();
    QCoreApplication::processEvents();  // the canvas hears of the new strokes
    test::settle();
    // This frame does not wait, so it can be green only if the picture was finished before it was
    // painted.
    EXPECT_EQ(at(frame(), {300, 400}), Qt::green) << "the picture was asked for only by the frame";
}

TEST_F(PenloomCanvasTest, ThePictureOfWhatTheLastWorkingLayerDeliversIsAskedForAtOnce) {
    // Its notice may wait behind the repaint of other widgets; the picture is drawn meanwhile.
    settledFrame();
    editor.setBody(model.layers[0], bar(500, "#FF0000").body);
    QCoreApplication::processEvents();  // the canvas hears of the edit, and the layer draws
    test::settle();                     // the layer delivers, and the picture of its strokes is drawn
    const QImage image = frame();
    EXPECT_EQ(at(image, {300, 500}), Qt::red) << "the picture waited for the notice";
    EXPECT_EQ(at(image, {300, 400}), kPaper);
}

/// Counts the frames that the canvas paints while new strokes or their picture are still on their way.
class FramesWhileRendering : public QObject {
public:
    explicit FramesWhileRendering(const PenloomCanvas& canvas) : canvas_(canvas) {}
    int count = 0;

protected:
    // The filter sees the paint event before the canvas does, so it counts by the state in which
    // the frame begins. Returning false lets the canvas paint as usual.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && canvas_.isRendering())
            ++count;
        return false;
    }

private:
    const PenloomCanvas& canvas_;
};

TEST_F(PenloomCanvasTest, AFrameWaitsForThePictureOfNewStrokes) {
    // A hidden widget gets no paint events, and the two filters would then see nothing whatever
    // the canvas did.
    canvas.show();
    settledFrame();
    QCoreApplication::processEvents();
    test::PaintedRegion painted;
    FramesWhileRendering early(canvas);
    canvas.installEventFilter(&painted);
    canvas.installEventFilter(&early);
    editor.setStroke(model.layers[0], {.width = 5, .color = "#00FF00"});
    QCoreApplication::processEvents();  // the canvas hears of the edit and asks for the picture of the new strokes
    QCoreApplication::processEvents();
    EXPECT_TRUE(painted.region.isEmpty());
    test::settle();
    QCoreApplication::processEvents();  // the canvas hears of the picture
    QCoreApplication::processEvents();  // and paints it
    EXPECT_EQ(early.count, 0) << "a frame of the old picture took the threads that draw the new one";
    EXPECT_EQ(painted.region.boundingRect(), canvas.rect());
    EXPECT_EQ(at(frame(), {300, 400}), Qt::green);
}

TEST_F(PenloomCanvasTest, ALiftedLayerMovesAsAPictureUntilItsNewStrokesHaveArrived) {
    const LayerPtr red = model.layers[0];
    settledFrame();
    canvas.liftLayer(red);
    settledFrame();
    editor.setTransform(red, {.offset = {0, 20}});  // 56.69 points down
    // 20 mm are 56.69 points, so the bar's middle goes from 400 to 456.69. The frames here do not
    // wait, which shows that the move needs no new strokes.
    EXPECT_EQ(at(frame(), {300, 456.7}), Qt::red);
    EXPECT_EQ(at(frame(), {300, 400}), kPaper);
    EXPECT_EQ(at(frame(), {300, 600}), Qt::blue);
    EXPECT_FALSE(red->isWorking()) << "its strokes are not computed again while it is lifted";

    canvas.dropLayer();
    EXPECT_EQ(at(frame(), {300, 456.7}), Qt::red);
    // Dropping does not end the lift at once: the moved picture stands in until the new strokes
    // have a picture of their own, and the lift is over after one more frame.
    EXPECT_TRUE(canvas.isLifting());
    EXPECT_EQ(at(settledFrame(), {300, 456.7}), Qt::red);
    frame();
    EXPECT_FALSE(canvas.isLifting());
}

TEST_F(PenloomCanvasTest, ALiftedLayerKeepsToTheDrawableAreaWhereverItMoves) {
    const LayerPtr red = model.layers[0];
    settledFrame();
    canvas.liftLayer(red);
    settledFrame();
    editor.setTransform(red, {.offset = {20, 0}});  // 56.69 points to the right, past the 28.35-point margin
    const QImage image = frame();
    // The bar's path begins at -200, so after the move it still crosses the whole drawable area. A
    // picture cut at the margin before moving would begin at 28.35 + 56.69 = 85.04 and leave 60
    // bare; one not cut at all would paint the margin at 20.
    EXPECT_EQ(at(image, {20, 400}), kPaper) << "in the margin";
    EXPECT_EQ(at(image, {60, 400}), Qt::red);
    EXPECT_TRUE(canvas.isLifting());
}

TEST_F(PenloomCanvasTest, HandlesShowForOneSelectedLayerAndGiveWayToASelectedMask) {
    const LayerPtr layer = std::make_shared<Layer>(test::svgLayer());
    editor.removeLayer(model.layers[0]);
    editor.insertLayer(layer, 0);
    const LayerMask mask{.id = Uuid::random(), .offsetMM = {0, -80}, .sizeMM = {40, 20}};
    editor.setNegativeMasks(layer, {mask});
    const CanvasGeometry geometry = canvas.pageGeometry();
    const auto box =
        BoundingBoxOverlay::handleLayout(*layer, model.page.drawableRect(), geometry.pageOrigin(), geometry.scale());
    const auto maskBox = BoundingBoxOverlay::maskHandleLayout(mask, geometry.scale());
    const QImage unselected = settledFrame();

    selection.setSelectedLayerIDs({layer->id()});
    // Selecting the layer shows its mask's outline even while the bounding box is off; the handles
    // wait for the box.
    EXPECT_NE(frame(), unselected) << "the mask's dashed outline";
    EXPECT_FALSE(hasHandle(frame(), box->corners[0]));

    canvas.setShowsBoundingBox(true);
    EXPECT_TRUE(hasHandle(frame(), box->corners[0]));
    EXPECT_TRUE(hasHandle(frame(), box->rotationHandle));
    // The layer is a drawing, whose midpoints get no handles, whereas the mask's midpoints do, as
    // the check after the mask's selection shows.
    EXPECT_FALSE(hasHandle(frame(), box->midpoints[1]));

    selection.setSelectedMaskID(mask.id);
    EXPECT_FALSE(hasHandle(frame(), box->corners[0]));
    EXPECT_TRUE(hasHandle(frame(), maskBox.midpoints[1]));

    // With two layers selected neither the handles nor the mask's outline are drawn, so the frame
    // equals the unselected one pixel for pixel.
    selection.setSelectedLayerIDs({layer->id(), model.layers[1]->id()});
    EXPECT_EQ(frame(), unselected);
}

TEST_F(PenloomCanvasTest, SurvivesExtremeViews) {
    // A paper of hardly any width and enormous height is combined with extreme zooms and pans; the
    // loop checks no colour, only that each view comes to rest.
    editor.setPaperSize(PaperSize::custom("Sliver", 1e-3, 1e7));
    for (const Viewport viewport : {Viewport{.zoom = 1e9}, Viewport{.zoom = 1e-9}, Viewport{.pan = {1e12, -1e12}}}) {
        canvas.setViewport(viewport);
        settledFrame();
    }
    canvas.resize(60, 60);
    // The last view, panned by 1e12, is still set, so the middle of the small canvas shows nothing
    // but the backdrop.
    EXPECT_EQ(settledFrame().pixel(30, 30), backdropColor(canvas.palette()).rgb());
}

}  // namespace
}  // namespace penloom
