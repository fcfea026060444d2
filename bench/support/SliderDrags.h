#pragma once

#include "Penloom/patterns/fields/FlowFieldConfig.h"
#include "Penloom/patterns/lines/GuillocheConfig.h"
#include "Penloom/patterns/multiline/QuasicrystalConfig.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

namespace penloom::bench {

/// Sets slider value `value` on a copy of a preset.
using SliderStep = std::function<void(PatternConfig&, int value)>;

/// A step of a design slider: the field, then the formula that follows it.
template <class Config, class Value>
SliderStep designStep(Value Config::*field, double stepSize = 1) {
    return [field, stepSize](PatternConfig& config, int value) {
        auto& concrete = static_cast<Config&>(config);
        concrete.*field = static_cast<Value>(value * stepSize);
        concrete.syncFormulaFromDesign();
    };
}

/// A step of a slider of the formula mode.
template <class Config, class Value>
SliderStep formulaStep(Value Config::*field, double stepSize = 1) {
    return [field, stepSize](PatternConfig& config, int value) {
        static_cast<Config&>(config).*field = static_cast<Value>(value * stepSize);
    };
}

/// A slider of preset 1 of a kind, dragged one value at a time between `low` and `high`.
struct SliderDrag {
    const char* name;
    PatternKind kind;
    SliderStep step;
    int low;
    int high;
};

/// The values of a drag back and forth between `low` and `high`, one at a time, starting after `low`.
class DragValues {
public:
    DragValues(int low, int high) : low_(low), high_(high), value_(low) {}

    int next() {
        if (value_ + direction_ > high_ || value_ + direction_ < low_)
            direction_ = -direction_;
        value_ += direction_;
        return value_;
    }

private:
    int low_;
    int high_;
    int value_;
    int direction_ = 1;
};

/// The drags that must keep up with the pointer: guilloche Lines, Waves and Phase Shift, flow field Length and
/// Density, quasicrystal Frequency and Contours.
inline std::vector<SliderDrag> sliderDrags() {
    return {
        {"guillocheLines", PatternKind::guilloche, designStep(&GuillocheConfig::lineCount), 14, 24},
        {"guillocheWaves", PatternKind::guilloche, designStep(&GuillocheConfig::waves), 8, 16},
        {"guillochePhaseShift", PatternKind::guilloche, designStep(&GuillocheConfig::phaseShift, 0.5), 24, 40},
        {"flowFieldLength", PatternKind::flowField, designStep(&FlowFieldConfig::length), 100, 140},
        {"flowFieldDensity", PatternKind::flowField, designStep(&FlowFieldConfig::density, 10), 36, 44},
        {"quasicrystalFrequency", PatternKind::quasicrystal,
         formulaStep<QuasicrystalConfig, double>(&QuasicrystalConfig::frequency, 0.5), 30, 40},
        {"quasicrystalContours", PatternKind::quasicrystal,
         formulaStep<QuasicrystalConfig, int>(&QuasicrystalConfig::contourLevels), 4, 10},
    };
}

/// Registers `time` for each drag as "<name>/<drag><suffix>": two rounds of the drag, in real time.
inline bool registerEachDrag(const std::string& name, const std::string& suffix,
                             const std::function<void(benchmark::State&, const SliderDrag&)>& time) {
    for (const SliderDrag& drag : sliderDrags())
        benchmark::RegisterBenchmark((name + "/" + drag.name + suffix).c_str(),
                                     [drag, time](benchmark::State& state) { time(state, drag); })
            ->Iterations(2)
            ->UseRealTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}

}  // namespace penloom::bench
