#pragma once

#include "Penloom/inspector/model/SliderKeySteps.h"
#include "Penloom/patterns/fields/FlowFieldConfig.h"
#include "Penloom/patterns/lines/GuillocheConfig.h"
#include "Penloom/patterns/multiline/QuasicrystalConfig.h"
#include "platform/base/Rounding.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace penloom::bench {

/// Reads and writes the value of a slider on a copy of a preset.
struct SliderField {
    std::function<double(const PatternConfig&)> read;
    std::function<void(PatternConfig&, double value)> write;
};

/// A slider of the design mode: the field, then the formula that follows it.
template <class Config, class Value>
SliderField designField(Value Config::*field) {
    return {
        [field](const PatternConfig& config) { return static_cast<double>(static_cast<const Config&>(config).*field); },
        [field](PatternConfig& config, double value) {
            auto& concrete = static_cast<Config&>(config);
            concrete.*field = static_cast<Value>(value);
            concrete.syncFormulaFromDesign();
        }};
}

/// A slider of the formula mode.
template <class Config, class Value>
SliderField formulaField(Value Config::*field) {
    return {
        [field](const PatternConfig& config) { return static_cast<double>(static_cast<const Config&>(config).*field); },
        [field](PatternConfig& config, double value) {
            static_cast<Config&>(config).*field = static_cast<Value>(value);
        }};
}

/// A slider of a preset of a kind, dragged with its arrow keys as in the window: `before` presses against
/// `direction` first, then ten presses along it and ten back, again and again.
struct SliderDrag {
    const char* name;
    PatternKind kind;
    SliderField field;
    platform::ClosedRange<double> range;  ///< The slider's, as the inspector's row has it.
    int decimals;                         ///< That the value keeps; 0 for whole numbers.
    int direction = 1;                    ///< Of the first presses of the drag.
    /// How many presses the drag makes against `direction` first, from a preset: so many that every press changes
    /// the picture.
    std::function<int(const PatternConfig&)> before = [](const PatternConfig&) { return 0; };
};

/// Up to four presses above a guilloche's lines, but never past the last line that the earlier ones do not retrace:
/// one line more than 360° / Phase Shift draws the first again.
inline int linesBelowTheFullTurn(const PatternConfig& config) {
    const auto& guilloche = static_cast<const GuillocheConfig&>(config);
    const auto fullTurn = static_cast<int>(std::floor(360 / guilloche.phaseShift + 1e-9));
    return std::clamp(fullTurn - guilloche.lineCount, 0, 4);
}

/// The values that the arrow keys give a slider in a drag, press by press: each press moves the slider by its key
/// step, the value written is the position's value rounded as the row rounds it, and the slider then shows that value.
class DragValues {
public:
    static constexpr int kPressesEachWay = 10;

    DragValues(const SliderDrag& drag, const PatternConfig& start)
        : range_(drag.range), decimals_(drag.decimals),
          step_(sliderKeySteps(drag.range, std::pow(10.0, -drag.decimals)).single),
          position_(sliderPosition(drag.range, drag.field.read(start))), direction_(drag.direction) {
        for (int count = drag.before(start); count > 0; --count)
            press(-direction_);
    }

    double next() {
        if (presses_++ == kPressesEachWay) {
            presses_ = 1;
            direction_ = -direction_;
        }
        return press(direction_);
    }

private:
    double press(int direction) {
        const int moved = std::clamp(position_ + direction * step_, 0, kSliderPositions);
        const double value = platform::roundedToDecimals(sliderPositionValue(range_, moved), decimals_);
        position_ = sliderPosition(range_, value);
        return value;
    }

    platform::ClosedRange<double> range_;
    int decimals_;
    int step_;
    int position_;
    int direction_;
    int presses_ = 0;
};

/// The drags that must keep up with the pointer, with the sliders' ranges: guilloche Lines (from 24 to 14 and back on
/// the second preset, from 24 down on the first, whose 24 lines make a full turn), Waves and Phase Shift, flow field
/// Length and Density, quasicrystal Frequency and Contours.
inline std::vector<SliderDrag> sliderDrags() {
    return {
        {"guillocheLines",
         PatternKind::guilloche,
         designField(&GuillocheConfig::lineCount),
         {1, 80},
         0,
         -1,
         linesBelowTheFullTurn},
        {"guillocheWaves", PatternKind::guilloche, designField(&GuillocheConfig::waves), {1, 50}, 0},
        {"guillochePhaseShift", PatternKind::guilloche, designField(&GuillocheConfig::phaseShift), {0, 360}, 1},
        {"flowFieldLength", PatternKind::flowField, designField(&FlowFieldConfig::length), {10, 300}, 0},
        {"flowFieldDensity", PatternKind::flowField, designField(&FlowFieldConfig::density), {0, 5000}, 0},
        {"quasicrystalFrequency",
         PatternKind::quasicrystal,
         formulaField<QuasicrystalConfig, double>(&QuasicrystalConfig::frequency),
         {4, 40},
         1},
        {"quasicrystalContours",
         PatternKind::quasicrystal,
         formulaField<QuasicrystalConfig, int>(&QuasicrystalConfig::contourLevels),
         {1, 24},
         0},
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
