/*
 * Measures how long a frame takes while a layer is dragged by mouse on the canvas of the
 * million-segment drawing. Both benchmarks hand measureDrag two functions, one giving the point to
 * press and one the pointer's position at each phase. It settles the canvas, presses once, then
 * times a move, the delivery of finished background work and a paint per iteration, and releases
 * after the loop. The canvas, the editor and the overlay share one document and one selection, so
 * the synthetic events act on the selected layer.
 */
#include "Penloom/canvas/CanvasInteractionOverlay.h"
#include "Penloom/canvas/PenloomCanvas.h"
#include "bench/canvas/CanvasBenchDocument.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

#include <QApplication>
#include <QMouseEvent>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>

namespace penloom {
namespace {
using namespace platform;

using bench::kViewSize;
using bench::millionSegmentDocument;
using bench::startOffscreenApplication;

void send(PenloomCanvas& canvas, QEvent::Type type, QPointF position, Qt::MouseButtons buttons) {
    QMouseEvent event(type, position, canvas.mapToGlobal(position), Qt::LeftButton, buttons, Qt::NoModifier);
    // sendEvent returns after the event has been handled, so the edit it causes falls inside the
    // timed iteration.
    QApplication::sendEvent(&canvas, &event);
}

/// The main thread's time for one frame of a drag on the layer's box: the pointer event, the edit and the paint, with
/// whatever the background has delivered meanwhile. `grip` picks the handle, `path` the pointer at each phase.
void measureDrag(benchmark::State& state, const std::function<QPointF(const BoundingBoxOverlay::HandleLayout&,
                                                                      const CanvasInteraction&)>& grip,
                 const std::function<QPointF(QPointF grip, QPointF center, double phase)>& path) {
    startOffscreenApplication();
    const auto document = millionSegmentDocument();
    UndoManager undoManager;
    DocumentEditor editor(document, &undoManager);
    DocumentSelection selection;
    selection.setSelectedLayerIDs({document->model().layers[0]->id()});
    PenloomCanvas canvas(document, &selection);
    auto* overlay = new CanvasInteractionOverlay(canvas, editor, selection);
    canvas.resize(kViewSize);
    canvas.show();
    QImage frame(kViewSize, QImage::Format_RGB32);
    // Each round paints, waits for the pool and delivers its results to the main thread; the next
    // paint can then ask for the stage that builds on them.
    for (int i = 0; i < 3; ++i) {  // the layer's geometry, its strokes, their picture
        canvas.render(&frame);
        TaskPool::shared().waitUntilIdle();
        MainQueue::drain();
    }

    CanvasInteraction& interaction = overlay->interaction();
    interaction.setGeometry(canvas.pageGeometry());
    const auto layout = interaction.layerLayout();
    if (!layout) {
        state.SkipWithError("the layer has no box");
        return;
    }
    const QPointF start = grip(*layout, interaction);
    const QPointF center(interaction.viewPoint(layout->center).x, interaction.viewPoint(layout->center).y);
    send(canvas, QEvent::MouseButtonPress, start, Qt::LeftButton);
    double phase = 0;
    for (auto _ : state) {
        // The path starts from the press point each time, not from the previous position, so no
        // error builds up over many iterations.
        send(canvas, QEvent::MouseMove, path(start, center, phase += 0.02), Qt::LeftButton);
        // Takes what is ready without waiting for the pool; waiting here would add the background
        // work to the frame's time.
        MainQueue::drain();
        canvas.render(&frame);
    }
    send(canvas, QEvent::MouseButtonRelease, start, Qt::NoButton);
    // The rate divides the iterations by the elapsed time, which is wall-clock time because both
    // benchmarks use real time.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

// Drags from the box's centre. The offset swings between −40 and 80 across and stays 40 down, so
// the pointer keeps moving yet remains near its start however many iterations run.
void CanvasMoveGestureFrame(benchmark::State& state) {
    measureDrag(
        state,
        [](const BoundingBoxOverlay::HandleLayout& box, const CanvasInteraction& interaction) {
            const Point center = interaction.viewPoint(box.center);
            return QPointF(center.x, center.y);
        },
        [](QPointF start, QPointF, double phase) { return start + QPointF(20 + 60 * std::sin(phase), 40); });
}
BENCHMARK(CanvasMoveGestureFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// Drags the rotation handle in a circle about the box's centre, at the handle's own distance. With
// y pointing down, an arm of (0, −100) becomes (100, 0) at a quarter turn, which is clockwise on
// screen; at 0.02 radians a frame, a full turn takes about 314 frames.
void CanvasRotateGestureFrame(benchmark::State& state) {
    measureDrag(
        state,
        [](const BoundingBoxOverlay::HandleLayout& box, const CanvasInteraction& interaction) {
            const Point knob = interaction.viewPoint(box.rotationHandle);
            return QPointF(knob.x, knob.y);
        },
        [](QPointF start, QPointF center, double phase) {
            const QPointF arm = start - center;
            return center + QPointF(arm.x() * std::cos(phase) - arm.y() * std::sin(phase),
                                    arm.x() * std::sin(phase) + arm.y() * std::cos(phase));
        });
}
BENCHMARK(CanvasRotateGestureFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace penloom
