/*
 * Runs the drags of a layer's handles against a small document and checks the transform, the text
 * box and the undo steps they leave. Layer 0 is a pattern and layer 1 a text, which matters
 * because a corner scales the pattern's transform but the text's size and box. The fixture's
 * `drag` opens an edit, feeds the gesture its points and commits under the name that the gesture
 * gives. Points are in the view, whereas offsets and boxes are in millimetres.
 */
#include "Penloom/canvas/model/TransformGesture.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/text/TextEngine.h"
#include "platform/base/Rounding.h"
#include "tests/canvas/model/GestureTestDocument.h"

namespace penloom {
namespace {
using namespace platform;
using Handle = TransformGesture::Handle;

// Corner and rotation drags are measured from here, so the paths below are laid out around this
// point.
constexpr Point kCenter{400, 300};

class TransformGestureTest : public testing::Test {
protected:
    test::GestureTestDocument doc{{test::patternLayer(), test::textLayer()}};

    /// One drag as the overlay runs it: an edit around the changes, committed at the end.
    void drag(const LayerPtr& layer, Handle handle, std::vector<Point> path, double scale = 1, int edge = 0,
              bool shift = false) {
        TransformGesture gesture(doc.editor, layer, handle, edge, kCenter, scale);
        doc.editor.beginEdit();
        // Every change gets the first point along with the current one, hence the whole drag so
        // far and not the step since the last point. A path with one point changes nothing.
        for (std::size_t i = 1; i < path.size(); ++i)
            gesture.change({path.front(), path[i]}, shift);
        doc.editor.commit(std::string(gesture.actionKey()));
    }
};

TEST_F(TransformGestureTest, MoveIsInPageMillimetresWhateverTheLayersScaleAndRotation) {
    const LayerPtr layer = doc.layer();
    for (const double scale : {2.0, 1.0}) {
        doc.editor.setTransform(layer, {.scale = 3, .rotation = 40, .offset = {5, 5}});
        // The middle point strays by 7 vertically and the last one returns, so `y` must end at 5
        // again. Along `x`, 100 points are 35.28 mm at scale 1, giving 40.28 with the offset of 5,
        // and 17.64 mm at scale 2, giving 22.64.
        drag(layer, Handle::body, {{0, 0}, {30, 7}, {100, 0}}, scale);
        // 100 view points, in millimetres as the document keeps them.
        EXPECT_DOUBLE_EQ(layer->transform().offset.x, platform::roundedToDecimals(5 + 100 * 25.4 / 72 / scale, 2));
        EXPECT_NEAR(layer->transform().offset.y, 5, 1e-9);
        EXPECT_EQ(layer->transform().scale, 3);
        EXPECT_EQ(layer->transform().rotation, 40);
    }
}

TEST_F(TransformGestureTest, CornerScalesByTheDistanceRatioWithoutMirroringAndWithAFloor) {
    const LayerPtr layer = doc.layer();
    struct Case {
        Point to;
        double scale;
    };
    // The drag starts 100 from the centre with scale 2. Ending 200 away doubles it to 4; ending on
    // the centre would give 0 and stops at 0.01; ending 150 away on the other side gives 3, not
    // -3.
    for (const Case c : {Case{{600, 300}, 4}, {{400, 300}, 0.01}, {{250, 300}, 3}}) {
        doc.editor.setTransform(layer, {.scale = 2});
        drag(layer, Handle::corner, {{500, 300}, c.to});
        EXPECT_NEAR(layer->transform().scale, c.scale, 1e-9);
    }
    // Starting 0.5 from the centre would make the ratio 600, so such a drag has to leave the
    // transform alone.
    const auto before = layer->transform();
    drag(layer, Handle::corner, {{400.5, 300}, {700, 300}});  // starts on the centre: ignored
    EXPECT_EQ(layer->transform(), before);
}

TEST_F(TransformGestureTest, CornerOnATextScalesSizeAndBoxWithFloorsAndKeepsTheTransform) {
    const LayerPtr layer = doc.layer(1);
    TextConfig text = *layer->body().text();
    text.sizeMM = 4;
    text.wrapWidthMM = 8;
    text.boxHeightMM = 30;
    doc.editor.setTextConfig(layer, text);
    const LayerTransform transform = layer->transform();
    // The distance shrinks from 100 to 10, a ratio of 0.1. The size would become 0.4 and stops at
    // 0.5, the width 0.8 and stops at 1, while the height follows to 3: one value at its floor
    // does not hold back the others.
    drag(layer, Handle::corner, {{500, 300}, {410, 300}});
    const TextConfig& scaled = *layer->body().text();
    EXPECT_EQ(scaled.sizeMM, 0.5);
    EXPECT_EQ(scaled.wrapWidthMM, 1);
    EXPECT_NEAR(scaled.boxHeightMM, 3, 1e-9);
    EXPECT_EQ(layer->transform(), transform);
}

TEST_F(TransformGestureTest, EdgesResizeTheTextBoxOnOneSideAlongItsOwnAxes) {
    const LayerPtr layer = doc.layer(1);
    const double mm = 72 / 25.4;  // view points at scale 1
    struct Case {
        int edge;
        double rotation;
        Point translation;  // view points
        double widthChange, heightChange;
        Point offset;  // millimetres
    };
    // Edges count from the top clockwise: 0 top, 1 right, 2 bottom, 3 left. The opposite edge
    // stays put, so 10 mm more width moves the centre by 5. In the last case the layer is turned
    // by 90 degrees: its right edge faces down the page, so a downward drag widens the box and
    // moves the offset along `y`.
    for (const Case c : {Case{1, 0, {10 * mm, 0}, 10, 0, {5, 0}}, Case{3, 0, {-10 * mm, 0}, 10, 0, {-5, 0}},
                         Case{0, 0, {0, -10 * mm}, 0, 10, {0, -5}}, Case{2, 0, {0, 10 * mm}, 0, 10, {0, 5}},
                         Case{1, 90, {0, 10 * mm}, 10, 0, {0, 5}}}) {
        SCOPED_TRACE(c.edge);
        // Setting the rotation alone puts the offset back to zero, so the expected offsets are
        // absolute.
        doc.editor.setTransform(layer, {.rotation = c.rotation});
        const TextConfig start = *layer->body().text();
        drag(layer, Handle::edge, {{0, 0}, c.translation}, 1, c.edge);
        EXPECT_NEAR(layer->body().text()->wrapWidthMM, start.wrapWidthMM + c.widthChange, 1e-9);
        EXPECT_NEAR(layer->body().text()->boxHeightMM, start.boxHeightMM + c.heightChange, 1e-9);
        EXPECT_NEAR(layer->transform().offset.x, c.offset.x, 1e-9);
        EXPECT_NEAR(layer->transform().offset.y, c.offset.y, 1e-9);

        doc.undoManager.undo();  // one step restores box and offset together
        EXPECT_EQ(*layer->body().text(), start);
        EXPECT_EQ(layer->transform().offset, (LayerOffset{}));
        doc.undoManager.redo();
        EXPECT_NEAR(layer->transform().offset.x, c.offset.x, 1e-9);
        // Leaves the box as it was before the drag, since the next case sets just the transform
        // anew.
        doc.undoManager.undo();
    }
}

TEST_F(TransformGestureTest, TopEdgeStopsAtTheLeastHeightOfTheLayout) {
    const LayerPtr layer = doc.layer(1);
    for (const TextLayout layout : {TextLayout::straight, TextLayout::arc, TextLayout::spiral, TextLayout::wave}) {
        TextConfig text = *layer->body().text();
        text.textLayout = layout;
        text.boxHeightMM = 40;
        doc.editor.setTextConfig(layer, text);
        // Pulls the top edge down by about 353 mm, far past the height of 40, so the result is the
        // floor itself.
        drag(layer, Handle::edge, {{0, 0}, {0, 1000}}, 1, 0);
        // A wave needs room for its swing both ways on top of the text's height: twice the
        // amplitude, which counts in text sizes.
        const double swing = layout == TextLayout::wave ? 2 * text.waveAmplitude * text.sizeMM : 0;
        const double least = isCircular(layout) ? 5 : TextEngine(text).textHeightMM() + swing;
        EXPECT_NEAR(layer->body().text()->boxHeightMM, least, 1e-9);
    }
}

TEST_F(TransformGestureTest, RotationWrapsAndSnapsWithShift) {
    const LayerPtr layer = doc.layer();
    const auto turn = [&](double from, double by, bool shift) {
        // Every turn starts from its own angle, so the results do not build on each other.
        doc.editor.setTransform(layer, {.rotation = from});
        const double radians = by * std::numbers::pi / 180;
        drag(layer, Handle::rotation,
             {kCenter + Point{100, 0}, kCenter + 100 * Point{std::cos(radians), std::sin(radians)}}, 1, 0, shift);
        return layer->transform().rotation;
    };
    // 350 + 20 is 370 and wraps to 10; 10 - 20 is -10 and wraps to 350.
    EXPECT_NEAR(turn(350, 20, false), 10, 1e-9);
    EXPECT_NEAR(turn(10, -20, false), 350, 1e-9);
    // Shift snaps even without any movement. The nearest multiple of 15 to 352 is 345, and to 358
    // it is 360, which stays 360 and does not become 0.
    EXPECT_EQ(turn(352, 0, true), 345);
    EXPECT_EQ(turn(358, 0, true), 360);
}

TEST_F(TransformGestureTest, OneDragIsOneStepBackToTheWholeStartTransform) {
    const LayerPtr layer = doc.layer();
    // No field has its default value, so an undo that restored the rotation alone would still
    // show.
    const LayerTransform start{.scale = 1.5, .rotation = 30, .offset = {3, 4}};
    doc.editor.setTransform(layer, start);
    TransformGesture gesture(doc.editor, layer, Handle::rotation, 0, kCenter, 1);
    doc.editor.beginEdit();
    for (int i = 1; i <= 20; ++i)
        gesture.change({kCenter + Point{100, 0}, kCenter + Point{100, 5.0 * i}}, false);
    EXPECT_TRUE(gesture.isRotating());
    EXPECT_EQ(gesture.currentRotation(), layer->transform().rotation);
    doc.editor.commit(std::string(gesture.actionKey()));
    EXPECT_EQ(doc.undoManager.undoActionName(), "Undo.rotateLayer");
    doc.undoManager.undo();
    EXPECT_EQ(layer->transform(), start);
    // Right below the rotation lies the step of `setTransform`, which proves that the 20 changes
    // made one step together.
    EXPECT_EQ(doc.undoManager.undoActionName(), "Undo.changeTransform");
}

// The undo menu says what the drag did: a corner of a text changes its size and box, an edge only its box.
TEST_F(TransformGestureTest, EachDragIsNamedByWhatItChanged) {
    struct Case {
        std::size_t layer;
        Handle handle;
        int edge;
        std::string_view name;
    };
    for (const Case c : {Case{0, Handle::body, 0, "Move Layer"}, {0, Handle::corner, 0, "Scale Layer"},
                         {0, Handle::rotation, 0, "Rotate Layer"}, {1, Handle::body, 0, "Move Layer"},
                         {1, Handle::corner, 0, "Scale Text"}, {1, Handle::edge, 2, "Resize Text Box"},
                         {1, Handle::rotation, 0, "Rotate Layer"}}) {
        SCOPED_TRACE(c.name);
        // This drag changes something with every handle: the distance from the centre grows from
        // 100 to about 136 and the direction turns by about 17 degrees. The steps of earlier cases
        // stay on the stack, so the name read is that of the latest drag.
        drag(doc.layer(c.layer), c.handle, {{500, 300}, {530, 340}}, 1, c.edge);
        ASSERT_TRUE(doc.undoManager.canUndo());
        EXPECT_EQ(localizedString(doc.undoManager.undoActionName()), c.name);
    }
}

// A gesture leaves what the file keeps, so that the reopened document places the layer where it was shown.
TEST_F(TransformGestureTest, EveryGestureLeavesWhatTheSavedDocumentReopens) {
    struct Case {
        std::size_t layer;
        Handle handle;
        int edge;
    };
    for (const Case c : {Case{0, Handle::body, 0}, {0, Handle::corner, 0}, {0, Handle::rotation, 0},
                         {1, Handle::body, 0}, {1, Handle::corner, 0}, {1, Handle::edge, 1}, {1, Handle::edge, 2},
                         {1, Handle::rotation, 0}}) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << ", handle " << static_cast<int>(c.handle)
                                        << ", edge " << c.edge);
        const LayerPtr layer = doc.layer(c.layer);
        // Uneven points and an uneven scale give results with more decimals than a document keeps,
        // so a value left unrounded would differ after the round trip.
        drag(layer, c.handle, {{517.123456, 311.987654}, {533.314159, 298.271828}, {561.161803, 287.141421}},
             1.3333333, c.edge);
        // Goes through the written text and back, so the comparison covers the digits that a file
        // would hold.
        const platform::JsonValue saved = platform::JsonValue::parse(layer->attributes().toJson().dump());
        EXPECT_TRUE(LayerAttributes::fromJson(platform::JsonReader(saved)).isIdentical(layer->attributes()));
    }
}

}  // namespace
}  // namespace penloom
