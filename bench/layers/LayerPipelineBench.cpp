#include "Penloom/document/layer/Layer.h"
#include "Penloom/engines/curves/TrochoidEngine.h"
#include "Penloom/geometry/DashSplitting.h"
#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "bench/support/DrawableA4.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

#include <benchmark/benchmark.h>

#include <atomic>

namespace penloom {
namespace {

constexpr int kRevolutions = 100;
constexpr int kPipelineSegments = 200'000;
constexpr double kExportToleranceMM = 0.05;

std::atomic<int> engineStarts = 0;

/// A closed curve of `kPipelineSegments` segments.
class DenseCurve final : public PatternConfigBase<DenseCurve> {
public:
    double penOffset = 0;

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override {
        auto engine = std::make_unique<TrochoidEngine>();
        engine->fixedRadius = 331;
        engine->rollingRadius = kRevolutions;
        engine->penOffset = penOffset;
        engine->revolutions = kRevolutions;
        engine->stepsPerRevolution = kPipelineSegments / kRevolutions;
        ++engineStarts;
        return engine;
    }
    void randomize(RandomSource&) override {}
    [[nodiscard]] ParameterSchema schema() const override { return ParameterSchema::dedicatedSection(); }
    bool operator==(const DenseCurve&) const = default;

private:
    void codeFields(RecordCoder&) override {}
};

/// A layer on its own, whose body the benchmark sets directly; in a document the edit would go through its editor.
class BenchLayer : public Layer {
public:
    using Layer::Layer;
    using Layer::setBody;
};

/// Changes the pattern as a slider would, and returns once a worker has taken the change up.
void edit(BenchLayer& layer, int step) {
    DenseCurve curve;
    curve.penOffset = 150 - step * 0.1;
    layer.setBody({PatternKind::trochoid, curve.clone()});
    const int startsBefore = engineStarts;
    benchmark::DoNotOptimize(layer.renderedPath(bench::kDrawableA4Landscape));
    // Spins, because a sleeping thread would wake a time slice late and the engine would run on meanwhile.
    while (engineStarts == startsBefore) {
    }
}

SharedPath finalPath(const Layer& layer) {
    for (;; platform::MainQueue::drain()) {
        if (SharedPath path = layer.renderedPath(bench::kDrawableA4Landscape); !layer.isWorking())
            return path;
        platform::TaskPool::shared().waitUntilIdle();
    }
}

std::size_t dashCount(const platform::Path& path, const LayerDash& dash) {
    std::size_t count = 0;
    for (const Polyline& line : flattenPath(path, kExportToleranceMM))
        count += splitPolylineIntoDashes(line, {dash.on, dash.off}).size();
    return count;
}

/// A hatched and dashed layer, edited `range(0)` times in a row and computed to the end.
void layerPipeline(benchmark::State& state) {
    for (auto _ : state) {
        BenchLayer layer({.stroke = {.dash = {2, 1}}, .renderStyle = {.fill = FillStyle::crosshatch()}});
        for (auto step = static_cast<int>(state.range(0)); step > 0; --step)
            edit(layer, step);
        const SharedPath path = finalPath(layer);
        state.counters["elements"] = static_cast<double>(path->elementCount());
        state.counters["dashes"] = static_cast<double>(dashCount(*path, layer.stroke().dash));
    }
}
BENCHMARK(layerPipeline)->ArgName("edits")->Arg(1)->Arg(100)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
