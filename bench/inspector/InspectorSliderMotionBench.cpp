#include "Penloom/document/PenloomDocument.h"
#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/inspector/ContinuousSlider.h"
#include "Penloom/inspector/InspectorPanel.h"
#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/SchemaRow.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "bench/canvas/CanvasBenchDocument.h"
#include "Penloom/inspector/model/SliderKeySteps.h"
#include "bench/support/Median.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"
#include "platform/system/UndoManager.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <string_view>

namespace penloom {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kInspectorMotions = 200;

/// Whether the layer delivers its new path between two motions, or is still computing, as in a drag that outpaces it.
enum class InspectorLayerState { delivered, working };

void inspectorSettle(const Layer& layer) {
    do {
        platform::TaskPool::shared().waitUntilIdle();
        platform::MainQueue::drain();
        QCoreApplication::processEvents();
    } while (layer.isWorking());
    QCoreApplication::processEvents();
}

/// The row of the pattern section's form; null when there is none. The form has no meta-object of its own to find.
SchemaRow* inspectorRow(const QWidget& panel, std::string_view rowId) {
    for (QWidget* widget : panel.findChildren<QWidget*>())
        if (const auto* rows = dynamic_cast<const SchemaParameterView*>(widget))
            if (SchemaRow* row = rows->row(rowId))
                return row;
    return nullptr;
}

/// The main thread's work for one motion of a slider in the inspector of one layer: the slider's write through its
/// binding, the document's change heard by every section, and the posted events (layout, painting) that follow.
void inspectorSliderMotion(benchmark::State& state, PatternKind kind, std::size_t presetIndex, const char* rowId,
                           InspectorLayerState layerState) {
    bench::startOffscreenApplication();
    std::vector<double> motions;
    for (auto _ : state) {
        const PatternConfigPtr& preset = PatternConfigCodingRegistry::presets(kind).at(presetIndex);
        const LayerPtr layer = std::make_shared<Layer>(LayerAttributes{.body = {kind, preset->clone()}});
        const auto document = PenloomDocument::create({.layers = {layer}});
        platform::UndoManager undoManager;
        DocumentEditor editor(document, &undoManager);
        DocumentSelection selection;
        selection.setSelectedLayerIDs({layer->id()});
        InspectorPanel panel(editor, selection);
        panel.resize(InspectorPanel::kWidth, 1000);
        panel.show();
        inspectorSettle(*layer);
        SchemaRow* row = inspectorRow(panel, rowId);
        auto* slider = row ? row->findChild<ContinuousSlider*>() : nullptr;
        if (!slider) {
            state.SkipWithError("no such slider in the inspector");
            return;
        }
        // Every motion moves the value by a whole unit at least, so that each one edits the document.
        const platform::ClosedRange<double> range = slider->range();
        const int step = static_cast<int>(std::ceil(kSliderPositions / (range.upper - range.lower))) + 1;
        int edits = 0;
        const platform::Connection counting = layer->changed.connect([&](LayerChange change) {
            edits += change == LayerChange::body ? 1 : 0;
        });
        slider->setSliderDown(true);
        int position = slider->value();
        int direction = 1;
        for (int motion = 0; motion < kInspectorMotions; ++motion) {
            if (position + direction * step > slider->maximum() || position + direction * step < slider->minimum())
                direction = -direction;
            position += direction * step;
            const auto start = Clock::now();
            slider->setValue(position);
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            motions.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            platform::TaskPool::shared().waitUntilIdle();
            if (layerState == InspectorLayerState::delivered)
                inspectorSettle(*layer);
            else
                platform::MainQueue::clear();  // The layer stays busy with the first motion's path.
        }
        slider->setSliderDown(false);
        platform::TaskPool::shared().waitUntilIdle();
        platform::MainQueue::clear();
        state.counters["edits"] = edits;
    }
    state.counters["medianMs"] = median(motions);
}

const bool registeredInspectorMotions = [] {
    struct Drag {
        const char* name;
        PatternKind kind;
        const char* rowId;
    };
    for (const Drag& drag : {Drag{"flowFieldDensity", PatternKind::flowField, "Inspector.Pattern.flowFieldDensityLabel"},
                             Drag{"contourFieldLevels", PatternKind::contourField,
                                  "Inspector.Pattern.contourFieldLevelCountLabel"}})
        for (const auto& [suffix, layerState] : {std::pair{"Delivered", InspectorLayerState::delivered},
                                                 std::pair{"Working", InspectorLayerState::working}})
            benchmark::RegisterBenchmark(("inspectorSliderMotion/" + std::string(drag.name) + suffix).c_str(),
                                         [drag, layerState](benchmark::State& state) {
                                             inspectorSliderMotion(state, drag.kind, 1, drag.rowId, layerState);
                                         })
                ->Iterations(3)
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
}  // namespace penloom
