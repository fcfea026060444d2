#include "Penloom/document/model/PenloomDocumentModel.h"
#include "Penloom/document/pipeline/LayerGeometry.h"
#include "bench/patterns/PatternBench.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// Crack-pattern documents drawn as the canvas waits for their layer (engine, fitting, render style, placement, masks
// and path range), on their own landscape A4 page; `medianMs` is the median of the iterations' times:
//   taskset -c 0-3 penloom-bench --benchmark_filter='crackLayer/'
// The growth is one sequence: each step draws its heading from the one random stream, and its crossing test decides
// whether the tip goes on, and so where the next tip's numbers start; the grid it tests against holds every segment
// drawn before. Counted under cachegrind, a step of the many branches takes some 1,400 instructions: a third in the
// four-lane crossing test, a quarter in finding the step's cells, filing its segment there and the query around the
// test, a fourteenth in the sine and cosine of its heading, an eighth in the loop (random numbers, the queue of tips,
// the points). The crossing test's time is more than its instructions: a query reads some 70 segments, 2.3 kB, and
// six of a step's eleven first-level cache misses are there. A float copy of the segments for a first look at eight
// at a time ran more instructions than it saved, with as many misses. In the sparser Randomise draw the test is a
// fifth and the steps' bookkeeping around it nearly half. The drawing's bounds grow with its points; centring moves
// them in runs on the task pool, and fitting and placing the layer are a few percent. A pass on the task pool waits
// for its last run: on a busy machine one whose work is as light as a bounding box's costs more than it saves.

namespace penloom {
namespace {

/// A document of one crack-pattern layer of `parameters` on a landscape A4 page with margins of 10 mm.
std::string crackDocumentJSON(std::string_view parameters) {
    return std::string(R"({"layers": [{"id": "24771E20-A10D-4666-95FF-A7CA52BB0AC1", "isVisible": true,)"
                       R"( "name": "Crack Pattern", "parameters": )")
        .append(parameters)
        .append(R"(, "pattern": "crackPattern", "type": "pattern"}], "page": {"color": "#FFFFFF", "margins":)"
                R"( {"bottom": 10.0, "left": 10.0, "right": 10.0, "top": 10.0}, "orientation": "landscape",)"
                R"( "pageSize": "A4"}, "version": 1})");
}

/// `label` names the drawing's fingerprint on stderr (`PENLOOM_FINGERPRINTS`).
void timeCrackLayer(benchmark::State& state, const std::string& label, std::string_view parameters) {
    const DrawingFromNothing fromNothing;
    const platform::JsonValue json = platform::JsonValue::parse(crackDocumentJSON(parameters));
    const PenloomDocumentModel document = PenloomDocumentModel::fromJson(platform::JsonReader(json));
    const LayerAttributes& layer = document.layers.front()->attributes();
    const platform::Rect drawable = document.page.drawableRect();
    const platform::Point centre = document.page.pageRect().center();
    std::vector<double> times;
    std::size_t elements = 0;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        const platform::Path drawing = cutToVisible(computeRenderedPath(layer, drawable), layer, centre);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
        elements = drawing.elementCount();
        if (printsFingerprints() && times.size() == 1)
            std::fprintf(stderr, "%s: %016llx\n", label.c_str(),
                         static_cast<unsigned long long>(platform::pathFingerprint(drawing)));
    }
    state.counters["elements"] = static_cast<double>(elements);
    state.counters["medianMs"] = median(times);
}

// A Randomise draw: 18 lichtenberg seeds whose branches fork at 15.5°.
void crackLayerLichtenbergRandomiseDraw(benchmark::State& state) {
    timeCrackLayer(state, "lichtenbergRandomiseDraw",
                   R"({"branchAngleDegrees": 15.5, "branchDecay": 0.97, "branchProbability": 0.285,)"
                   R"( "branching": 30.0, "density": 20, "forkAngle": 40.0, "fovDegrees": 142.9,)"
                   R"( "maxTurnDegrees": 3.1, "parameterMode": "formula", "seed": 325776, "seedCount": 18,)"
                   R"( "sourceDensity": 4494, "straightness": 60.0, "type": "lichtenberg"})");
}
BENCHMARK(crackLayerLichtenbergRandomiseDraw)
    ->Name("crackLayer/lichtenbergRandomiseDraw")
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// The sliders' many branches (probability 0.486, fork angle 7.8°) on 50 lichtenberg seeds.
void crackLayerLichtenbergManyBranches(benchmark::State& state) {
    timeCrackLayer(state, "lichtenbergManyBranches",
                   R"({"branchAngleDegrees": 7.8, "branchDecay": 0.96, "branchProbability": 0.486,)"
                   R"( "branching": 40.0, "density": 30, "forkAngle": 45.0, "fovDegrees": 32.6,)"
                   R"( "maxTurnDegrees": 2.8, "parameterMode": "formula", "seed": 22, "seedCount": 50,)"
                   R"( "sourceDensity": 3985, "straightness": 50.0, "type": "lichtenberg"})");
}
BENCHMARK(crackLayerLichtenbergManyBranches)
    ->Name("crackLayer/lichtenbergManyBranches")
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// The same on watershed seeds, which run to the centre.
void crackLayerWatershedManyBranches(benchmark::State& state) {
    timeCrackLayer(state, "watershedManyBranches",
                   R"({"branchAngleDegrees": 7.8, "branchDecay": 0.96, "branchProbability": 0.486,)"
                   R"( "branching": 40.0, "density": 30, "forkAngle": 45.0, "fovDegrees": 32.6,)"
                   R"( "maxTurnDegrees": 2.8, "parameterMode": "formula", "seed": 22, "seedCount": 50,)"
                   R"( "sourceDensity": 3985, "straightness": 50.0, "type": "watershed"})");
}
BENCHMARK(crackLayerWatershedManyBranches)
    ->Name("crackLayer/watershedManyBranches")
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

// Randomise at the edge of its ranges (50 seeds, probability 0.3, decay 0.98) with a narrow fork.
void crackLayerLichtenbergRandomiseEdge(benchmark::State& state) {
    const std::string forkAngle = std::to_string(state.range(0));
    timeCrackLayer(state, "lichtenbergRandomiseEdge/" + forkAngle,
                   R"({"branchAngleDegrees": )" + forkAngle +
                       R"(, "branchDecay": 0.98, "branchProbability": 0.3, "fovDegrees": 142.9,)"
                       R"( "maxTurnDegrees": 3.1, "parameterMode": "formula", "seed": 325776, "seedCount": 50,)"
                       R"( "sourceDensity": 4494, "type": "lichtenberg"})");
}
BENCHMARK(crackLayerLichtenbergRandomiseEdge)
    ->Name("crackLayer/lichtenbergRandomiseEdge")
    ->ArgName("forkDegrees")
    ->Arg(15)
    ->Arg(10)
    ->Arg(5)
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
