/*
 * Keeps two descriptions of one rose, a pair of design knobs and a free frequency with its step,
 * and builds the engine from whichever the mode selects. The design index points into a list
 * sorted by visible petals, so it has to go through petalEntry() to become a frequency. The sync
 * methods carry values between the two sets; the way to the knobs can lose detail, since they hold
 * only whole frequencies from 2 to 20.
 */
#include "Penloom/patterns/curves/RoseConfig.h"

#include "Penloom/engines/curves/RoseEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Conversion.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

constexpr double kAmplitude = 100;
constexpr int kRoseSteps = 1800;
constexpr int kLastPetalIndex = 18;
constexpr std::string_view kShowRoseCurveLabel = "Inspector.Pattern.showRoseCurveToggle";
const NumberFormat kRoseDegrees{1, "°"};

int visiblePetalsOf(std::int64_t k) {
    return static_cast<int>(k % 2 != 0 ? k : 2 * k);
}

// Documents hold the formula pair; the design knobs are derived from it on reading.
const ParameterTable<RoseConfig> kRoseParameters{
    parameter("petalCount", &RoseConfig::formulaPetalCount, Decimals{3}, "Inspector.Pattern.frequencyNLabel",
              Range{0.1, 20}, NumberFormat{3}, ParameterSet::formula),
    parameter("maurerStep", &RoseConfig::formulaMaurerStep, Decimals{1}, "Inspector.Pattern.maurerStepLabel",
              Range{0, 360}, kRoseDegrees, ParameterSet::formula),
    parameter("showRoseCurve", &RoseConfig::showRoseCurve, kShowRoseCurveLabel),
    parameter("petalIndex", &RoseConfig::petalIndex, NotStored{}, "Inspector.Pattern.petalsLabel",
              Range{0, kLastPetalIndex}, ParameterSet::design,
              DisplayValue{[](const RoseConfig& config) { return std::to_string(config.petalEntry().visiblePetals); }}),
    parameter("weave", &RoseConfig::weave, NotStored{}, "Inspector.Pattern.weaveLabel", Range{0, 360}, kRoseDegrees,
              ParameterSet::design),
};

}  // namespace

const std::array<RosePetalEntry, 19>& RoseConfig::petalEntries() {
    static const std::array<RosePetalEntry, 19> entries = [] {
        std::array<RosePetalEntry, 19> list;
        for (int k = 2; k <= 20; ++k)
            list[static_cast<std::size_t>(k - 2)] = {k, visiblePetalsOf(k)};
        // The order becomes 3, 4, 5, 7, 8 petals for k = 3, 2, 5, 7, 4, and so on up to 40. Odd k
        // gives odd counts and even k multiples of 4, so no two entries tie and an unstable sort
        // is enough.
        std::ranges::sort(list, {}, &RosePetalEntry::visiblePetals);
        return list;
    }();
    return entries;
}

const RosePetalEntry& RoseConfig::petalEntry() const {
    return petalEntries()[static_cast<std::size_t>(std::clamp(petalIndex, 0, kLastPetalIndex))];
}

std::unique_ptr<PatternEngine> RoseConfig::makeEngine() const {
    auto engine = std::make_unique<RoseEngine>();
    engine->petalCount = isFormulaMode() ? formulaPetalCount : petalEntry().k;
    engine->amplitude = kAmplitude;
    engine->maurerStep = isFormulaMode() ? formulaMaurerStep : weave;
    engine->showRoseCurve = showRoseCurve;
    engine->totalSteps = kRoseSteps;
    return engine;
}

void RoseConfig::randomize(RandomSource& random) {
    petalIndex = random.integer(0, kLastPetalIndex);
    // A drawn weave starts at 1, so a plain rose comes only from the other branch.
    weave = random.boolean() ? random.real(1, 360) : 0;
}

void RoseConfig::syncFormulaFromDesign() {
    formulaPetalCount = petalEntry().k;
    formulaMaurerStep = weave;
}

// A frequency of 2.6 rounds to 3 and selects index 0; 0.1 is raised to 2 and selects index 1.
// Where no entry matches, the old index stays while the weave is still taken over.
void RoseConfig::syncDesignFromFormula() {
    // A count too large for an integer matches no entry, like any count above 20.
    const double rounded = std::max(std::round(formulaPetalCount), 2.0);
    if (const auto n = platform::checkedCast<std::int64_t>(rounded)) {
        const auto& entries = petalEntries();
        const auto found = std::ranges::find(entries, *n, [](const RosePetalEntry& entry) -> std::int64_t {
            return entry.k;
        });
        if (found != entries.end())
            petalIndex = static_cast<int>(found - entries.begin());
    }
    weave = formulaMaurerStep;
}

std::vector<double> RoseConfig::cycleBoundaries() const {
    // Only a plain rose is divided; a step other than 0 gives no boundaries.
    if ((isFormulaMode() ? formulaMaurerStep : weave) != 0)
        return {};
    // In formula mode the petals are those of the frequency itself, not of the knob last derived from it; a
    // fractional frequency has petals that overlap and is not split.
    std::int64_t petals = petalEntry().visiblePetals;
    if (isFormulaMode()) {
        const auto k = platform::checkedCast<std::int64_t>(formulaPetalCount);
        // The empty result is tested first because the other conditions read *k. The upper limit
        // keeps the list below to fewer than two million fractions.
        if (!k || static_cast<double>(*k) != formulaPetalCount || *k > 1'000'000 || *k < 0)
            return {};
        petals = visiblePetalsOf(*k);
    }
    std::vector<double> fractions;
    // Inner boundaries only, without 0 and 1: four petals give 0.25, 0.5 and 0.75. Frequencies 0
    // and 1 give an empty list.
    for (std::int64_t i = 1; i < petals; ++i)
        fractions.push_back(static_cast<double>(i) / static_cast<double>(petals));
    return fractions;
}

ParameterSchema RoseConfig::schema() const {
    return {
        .showsModeSwitcher = true,
        .designDescriptors = {kRoseParameters.row("petalIndex"), kRoseParameters.row("weave"),
                              kRoseParameters.row("showRoseCurve").visibleWhen([](const RoseConfig& config) {
                                  // Each form tests its own step, while the toggle is one field
                                  // shared by both modes.
                                  return config.weave > 0;
                              })},
        .formulaDescriptors = {kRoseParameters.row("petalCount"), kRoseParameters.row("maurerStep"),
                               kRoseParameters.row("showRoseCurve").visibleWhen([](const RoseConfig& config) {
                                   return config.formulaMaurerStep > 0;
                               })},
    };
}

void RoseConfig::codeFields(RecordCoder& coder) {
    // The knobs are derived from the first entry and no weave, so a count above 20 reads as entry 0.
    if (coder.isReading()) {
        // syncDesignFromFormula() keeps the present index when nothing matches, so a reused object
        // would otherwise hold on to its earlier petals.
        petalIndex = 0;
        weave = 0;
    }
    codeThroughFormula(coder, [&] { kRoseParameters.code(coder, *this); });
}

}  // namespace penloom
