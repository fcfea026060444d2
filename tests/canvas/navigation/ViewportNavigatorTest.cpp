/*
 * Drives a canvas the way a user would, through menu commands and synthetic Qt wheel, gesture and
 * mouse events, and checks the viewport that results. Two views of the state matter:
 * canvas.viewport() holds the target at once, while canvas.pageGeometry() holds what is shown and
 * can lag behind it during an animation. Two tests skip the canvas and check the fitting
 * arithmetic directly on CanvasGeometry and Viewport.
 */
#include "Penloom/canvas/PenloomCanvas.h"
#include "Penloom/canvas/navigation/ViewportNavigator.h"
#include "Penloom/canvas/navigation/ZoomCommands.h"
#include "tests/support/GraphicsMatchers.h"
#include "tests/support/document/SampleDocument.h"

#include <QApplication>
#include <QMenu>
#include <QWheelEvent>

namespace penloom {
namespace {
using namespace platform;

constexpr Size kA4{595.2756, 841.8898};

class ViewportNavigatorTest : public testing::Test {
protected:
    ViewportNavigatorTest() {
        // The size fixes the numbers expected below: less a border of 40 on each side, 800 by 600
        // remain for the page.
        canvas.resize(880, 680);
        addZoomCommands(menu, canvas);
        new ViewportNavigator(canvas);
    }

    // The command must match the end of an action's object name exactly, since findChild returns
    // null for an unknown name and the result is used unchecked.
    void choose(const QString& command) { menu.findChild<QAction*>("Canvas.Zoom." + command)->trigger(); }

    void scroll(QPoint pixels, int angle, Qt::KeyboardModifiers modifiers, Qt::ScrollPhase phase) {
        // The angle goes in as vertical rotation only. sendEvent delivers synchronously, so an
        // event on the stack is enough.
        QWheelEvent event({}, {}, pixels, {0, angle}, Qt::NoButton, modifiers, phase, false);
        QApplication::sendEvent(&canvas, &event);
    }

    PenloomCanvas canvas{PenloomDocument::create(test::modelWith({})), nullptr};
    QMenu menu;
};

// A step multiplies or divides by 1.25 and is then held to 0.05 to 30: 25 would become 31.25 and
// stops at 30, 0.06 would become 0.048 and stops at 0.05.
TEST_F(ViewportNavigatorTest, StepsStopAtTheLimitsAndKeepThePan) {
    const struct {
        const char* command;
        double from, to;
    } cases[] = {{"zoomIn", 1, 1.25}, {"zoomIn", 25, 30},      {"zoomIn", 30, 30},
                 {"zoomOut", 1, 0.8}, {"zoomOut", 0.06, 0.05}, {"zoomOut", 0.05, 0.05}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.command << " from " << c.from);
        canvas.setViewport({.zoom = c.from, .pan = {3, 4}, .lastPan = {1, 2}});
        choose(c.command);
        // The third member follows the new zoom although setViewport was not given it, while
        // lastPan stays as it was set.
        EXPECT_EQ(canvas.viewport(), (Viewport{c.to, {3, 4}, c.to, {1, 2}}));
    }
}

TEST_F(ViewportNavigatorTest, ActualSizeAndFitGlideToTheCentredPage) {
    const Viewport moved = Viewport{}.zoomedIn().pannedBy({50, 60});
    canvas.setViewport(moved);
    choose("actualSize");
    // Actual size is the reciprocal of the fit scale: 600 / 841.8898 is 0.7127, and 1 / 0.7127 is
    // 1.4031.
    EXPECT_NEAR(canvas.viewport().zoom, 1.4031, 1e-4);
    EXPECT_EQ(canvas.viewport().pan, Point{});
    EXPECT_EQ(canvas.pageGeometry().viewport.pan, moved.pan) << "the picture starts where it was";

    choose("fitToPage");
    EXPECT_EQ(canvas.viewport(), Viewport{});
    choose("zoomIn");
    EXPECT_EQ(canvas.pageGeometry().viewport, Viewport{}.zoomedIn()) << "a step ends the animation";
}

// A small page in a large view needs a zoom below the 0.05 of the zoom steps: 920 / 28.3465 is
// 32.46, which gives 0.0308. Where the border leaves no room, as in a view 80 high, or the page
// has no width, there is no usable scale and the zoom is 1.
TEST_F(ViewportNavigatorTest, ActualSizeIgnoresTheLimitsAndSurvivesDegenerateSizes) {
    const struct {
        Size view, page;
        double zoom;
    } cases[] = {{{1080, 800}, kA4, 1.1693},
                 {{1000, 1000}, {28.3465, 28.3465}, 0.0308},
                 {{500, 80}, kA4, 1},
                 {{60, 500}, kA4, 1},
                 {{500, 500}, {0, 100}, 1}};
    for (const auto& c : cases)
        EXPECT_NEAR(Viewport::actualSize(CanvasGeometry{c.view, c.page}.fitScale()).zoom, c.zoom, 1e-4);
}

TEST_F(ViewportNavigatorTest, PageIsFittedInsideTheBorderAndZoomsAboutItsCentre) {
    CanvasGeometry geometry{{880, 680}, kA4};
    EXPECT_THAT(geometry.pageToView().apply({kA4.width / 2, 0}), test::pointNear({440, 40}));
    geometry.viewport = {.zoom = 2, .pan = {10, -20}};
    // The view's centre is (440, 340) and the fitted page reaches 300 below it. Zoom 2 makes that
    // 600, so the bottom edge is at 940, and the pan then moves the point to (450, 920).
    EXPECT_THAT(geometry.pageToView().apply({kA4.width / 2, kA4.height}), test::pointNear({450, 920}));
}

// The factor is 1 + angle / 1200, so 120 gives 1.1 and -60 gives 0.95; -2400 would give -1 and is
// held at 0.05. An event with a scroll phase pans by its pixels unless Ctrl is down, and Alt
// suppresses both even together with Ctrl.
TEST_F(ViewportNavigatorTest, ScrollingZoomsOrPansByDeviceAndModifier) {
    const struct {
        const char* name;
        int angle;
        Qt::KeyboardModifiers modifiers;
        Qt::ScrollPhase phase;
        double zoom;
        Point pan;
    } cases[] = {{"wheel", 120, {}, Qt::NoScrollPhase, 1.1, {}},
                 {"wheel spun back hard", -2400, {}, Qt::NoScrollPhase, 0.05, {}},
                 {"touchpad", 120, {}, Qt::ScrollUpdate, 1, {5, -7}},
                 {"momentum", 120, {}, Qt::ScrollMomentum, 1, {5, -7}},
                 {"touchpad with Ctrl", -60, Qt::ControlModifier, Qt::ScrollUpdate, 0.95, {}},
                 {"Alt", 120, Qt::AltModifier | Qt::ControlModifier, Qt::NoScrollPhase, 1, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.setViewport({});
        scroll({5, -7}, c.angle, c.modifiers, c.phase);
        EXPECT_DOUBLE_EQ(canvas.viewport().zoom, c.zoom);
        EXPECT_EQ(canvas.viewport().pan, c.pan);
    }
}

TEST_F(ViewportNavigatorTest, PinchZoomsAndMiddleDragPans) {
    QNativeGestureEvent pinch(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(), 2, {}, {}, {}, -0.1, {});
    QApplication::sendEvent(&canvas, &pinch);
    // The gesture's value is a relative change: 1 * (1 - 0.1).
    EXPECT_DOUBLE_EQ(canvas.viewport().zoom, 0.9);

    // The changed button is reported as NoButton throughout, so the held buttons alone tell the
    // canvas which drag is going on.
    const auto mouse = [this](QEvent::Type type, QPointF position, Qt::MouseButtons buttons) {
        QMouseEvent event(type, position, position, Qt::NoButton, buttons, {});
        QApplication::sendEvent(&canvas, &event);
    };
    mouse(QEvent::MouseButtonPress, {100, 100}, Qt::MiddleButton);
    mouse(QEvent::MouseMove, {130, 90}, Qt::MiddleButton);
    mouse(QEvent::MouseButtonRelease, {130, 90}, Qt::NoButton);
    // This move comes after the release and with another button, so it must not add to the pan of
    // {30, -10}.
    mouse(QEvent::MouseMove, {300, 300}, Qt::LeftButton);
    EXPECT_EQ(canvas.viewport().pan, (Point{30, -10}));
}

}  // namespace
}  // namespace penloom
