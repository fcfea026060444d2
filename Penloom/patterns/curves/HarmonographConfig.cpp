/*
 * Turns pendulum knobs or stated oscillations into a harmonograph engine, and keeps the two sets
 * convertible. designParameters holds the conversion from the knobs; makeEngine in design mode and
 * syncFormulaFromDesign rest on it, and syncDesignFromFormula is its inverse, so the two must
 * change together. Records store the oscillations and the spin, and the other knobs are found
 * again on reading. The type cuts across both sets: for a Lissajous figure the four oscillations
 * get no damping and the second pair no amplitude.
 */
#include "Penloom/patterns/curves/HarmonographConfig.h"

#include "Penloom/foundation/LocalizedCaseName.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/CycleBoundaries.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Conversion.h"
#include "platform/graphics/Angle.h"

#include <algorithm>

namespace penloom {
namespace {

using platform::kPi;
using platform::kTwoPi;

constexpr int kLastShapeIndex = kHarmonographShapes.size() - 1;
constexpr int kLastSimpleShapeIndex = 5;
constexpr double kFirstAmplitude = 100;
// A drift of 1 raises the x frequency by 0.1. Matching a shape allows the same span, which stays
// far below the step of 1 between two shapes with equal yRatio, so at most one can match.
constexpr double kFrequencyPerDrift = 0.1;
// Inverse of kDecayPerDamping; the two must change together or a saved decay would come back
// altered.
constexpr double kDampingPerDecay = 0.01;
constexpr double kDecayPerDamping = 100;
constexpr platform::ClosedRange<double> kPassesRange{1, 200};
/// What a document's damping counts as at most when the design set is derived from it, far beyond the form row's
/// 0...0.1: scaled into a decay, it stays finite. The stored value is kept as it is.
constexpr platform::ClosedRange<double> kStoredDampingBounds{-1e6, 1e6};
constexpr double kStepsPerFrequency = 30;
constexpr double kMaxSegments = 200'000;

/// The shape whose knobs give these two frequencies; failing that, the one nearest to their ratio.
int shapeIndexFor(double xFrequency, double yFrequency) {
    // A strong drift takes the ratio nearer to another interval's, yet a saved figure must come back as it was.
    const auto exact = std::ranges::find_if(kHarmonographShapes, [=](const HarmonographShape& shape) {
        // At full drift 4:5 gives 4.1 to 5, or 0.82, which is nearer to 5:6 at 0.833 than to 0.8;
        // this test still returns 4:5.
        return yFrequency == shape.yRatio && xFrequency >= shape.xRatio &&
               xFrequency <= shape.xRatio + kFrequencyPerDrift;
    });
    return exact != kHarmonographShapes.end() ? static_cast<int>(exact - kHarmonographShapes.begin())
                                              : nearestHarmonographShapeIndex(xFrequency / yFrequency);
}

bool isDamped(const HarmonographConfig& config) {
    return !config.isLissajous();
}

bool blends(const HarmonographConfig& config) {
    return isDamped(config) && config.blend > 0;
}

bool spins(const HarmonographConfig& config) {
    return isDamped(config) && config.spin > 0;
}

// The design knobs are coded through the formula set, except the spin, which has no formula counterpart. The spin
// is not rounded: over a long swing the least change shows.
const ParameterTable<HarmonographConfig> kDesignParameters{
    parameter("shapeIndex", &HarmonographConfig::shapeIndex, NotStored{}, "Inspector.Pattern.shapeLabel",
              Range{0, kLastShapeIndex},
              DisplayValue{[](const HarmonographConfig& config) { return config.shape().label(); }}),
    parameter("morph", &HarmonographConfig::morph, NotStored{}, "Inspector.Pattern.morphLabel", Range{0, 2},
              NumberFormat{2}),
    parameter("drift", &HarmonographConfig::drift, NotStored{}, "Inspector.Pattern.driftLabel", Range{0, 1},
              NumberFormat{3}, VisibleWhen{isDamped}),
    parameter("decay", &HarmonographConfig::decay, NotStored{}, "Inspector.Pattern.decayLabel", Range{0, 1},
              NumberFormat{2}, VisibleWhen{isDamped}),
    parameter("passes", &HarmonographConfig::passes, NotStored{}, "Inspector.Pattern.passesLabel",
              Range{kPassesRange.lower, kPassesRange.upper}, NumberFormat{0}, VisibleWhen{isDamped}),
    parameter("blend", &HarmonographConfig::blend, NotStored{}, "Inspector.Pattern.blendLabel", Range{0, 1},
              NumberFormat{2}, VisibleWhen{isDamped}),
    parameter("offset", &HarmonographConfig::offset, NotStored{}, "Inspector.Pattern.offsetLabel", Range{-0.5, 0.5},
              NumberFormat{3}, VisibleWhen{blends}),
    parameter("spin", &HarmonographConfig::spin, OmittedAt{0.0}, "Inspector.Pattern.spinLabel", Range{0, 1},
              NumberFormat{2}, VisibleWhen{isDamped}),
    parameter("spinSpeed", &HarmonographConfig::spinSpeed, OmittedAt{HarmonographConfig::kDefaultSpinSpeed},
              "Inspector.Pattern.spinSpeedLabel", Range{0.1, 5}, NumberFormat{2}, VisibleWhen{spins}),
};

/// One oscillation of the formula set, stored with the wave's name after each key: "amplitudeX1".
const ParameterTable<Oscillation> kOscillationParameters{
    parameter("amplitude", &Oscillation::amplitude, Decimals{1}, "Inspector.Pattern.amplitudeLabel", Range{0, 200}),
    parameter("frequency", &Oscillation::frequency, Decimals{3}, "Inspector.Pattern.frequencyLabel", Range{0.1, 20}),
    parameter("phase", &Oscillation::phase, Decimals{3}, "Inspector.Pattern.phaseLabel", Range{0, 6.284}),
    parameter("damping", &Oscillation::damping, Decimals{4}, "Inspector.Pattern.dampingLabel", Range{0, 0.1}),
};

const ParameterTable<HarmonographConfig> kFormulaParameters{
    parameter("harmonographType", &HarmonographConfig::harmonographType, "Inspector.Pattern.spiralTypeLabel"),
    parameter("duration", &HarmonographConfig::formulaDuration, Decimals{0}, "Inspector.Pattern.durationLabel",
              Range{1, 2000}),
};

// Ties a wave's key suffix and heading to its member, so that the form and the record walk the
// same four waves in the same order.
struct Wave {
    const char* name;
    const char* title;
    Oscillation HarmonographConfig::*field;
};
constexpr Wave kWaves[] = {
    {"X1", "X₁", &HarmonographConfig::formulaX1},
    {"X2", "X₂", &HarmonographConfig::formulaX2},
    {"Y1", "Y₁", &HarmonographConfig::formulaY1},
    {"Y2", "Y₂", &HarmonographConfig::formulaY2},
};

ParameterDescriptors harmonographDesignRows() {
    const auto& table = kDesignParameters;
    return {
        table.row("shapeIndex"), table.row("morph"),     table.row("drift"),
        table.row("decay"),      table.row("passes"),    rows::divider("blendDivider").visibleWhen(isDamped),
        table.row("blend"),      table.row("offset"),    rows::divider("spinDivider").visibleWhen(isDamped),
        table.row("spin"),       table.row("spinSpeed"),
    };
}

ParameterDescriptors harmonographFormulaRows() {
    ParameterDescriptors list;
    for (const Wave& wave : kWaves) {
        list.push_back({std::string("header").append(wave.name), ParameterDescriptor::SectionHeader{wave.title}});
        for (ParameterDescriptor& row : kOscillationParameters.rowsOf<HarmonographConfig>(
                 [field = wave.field](auto& config) -> auto& { return config.*field; }, wave.name)) {
            // The condition is added here because it asks about the whole configuration, which the
            // Oscillation table does not know.
            if (row.id.starts_with("damping"))
                row = std::move(row).visibleWhen(isDamped);
            list.push_back(std::move(row));
        }
    }
    list.push_back(rows::divider());
    list.push_back(kFormulaParameters.row("duration"));
    return list;
}

}  // namespace

std::string displayName(HarmonographType type) {
    return localizedCaseName("Pattern.Name.", type);
}

const HarmonographShape& HarmonographConfig::shape() const {
    // An index beyond the table picks its nearest end: -3 gives 1:1 and 40 gives 4:7.
    return kHarmonographShapes[static_cast<std::size_t>(std::clamp(shapeIndex, 0, kLastShapeIndex))];
}

HarmonographEngine HarmonographConfig::resolvedEngineParameters() const {
    return isFormulaMode() ? formulaParameters() : designParameters();
}

std::unique_ptr<PatternEngine> HarmonographConfig::makeEngine() const {
    auto engine = std::make_unique<HarmonographEngine>(resolvedEngineParameters());
    // The floor of 1 keeps the step rate at 30 or more, so the division below is never by zero.
    // Spin is left out of the choice.
    const double fastest =
        std::max({1.0, engine->x1.frequency, engine->x2.frequency, engine->y1.frequency, engine->y2.frequency});
    engine->stepsPerSecond = platform::saturatingCast<int>(kStepsPerFrequency * fastest);
    // Too long a swing is cut short, not sampled more coarsely. With the default knobs the fastest
    // frequency is 3.01, giving 90 steps a second and a limit of about 2222, well above the
    // swing's 942; 200 passes would reach 3770 and be cut.
    engine->totalTime = std::min(engine->totalTime, kMaxSegments / engine->stepsPerSecond);
    return engine;
}

void HarmonographConfig::randomize(RandomSource& random) {
    const bool prefersSimpleShape = random.real(0, 1) < 0.7;
    shapeIndex = random.integer(0, prefersSimpleShape ? kLastSimpleShapeIndex : kLastShapeIndex);
    morph = random.real(0, 2);
    // Reads the shape just drawn, so it must follow the draw of shapeIndex. A yRatio of 1 allows
    // up to 120 passes and 3 up to 40; from 6 on both ends of the range are 20.
    passes = random.real(20, std::max(20.0, 120.0 / shape().yRatio));
    // Clears what an earlier draw left, since randomizeMotion sets blend and spin in one case each
    // and is skipped for a Lissajous figure.
    drift = decay = blend = offset = spin = 0;
    spinSpeed = kDefaultSpinSpeed;
    if (!isLissajous())
        randomizeMotion(random);
}

void HarmonographConfig::randomizeMotion(RandomSource& random) {
    enum class Flourish { none, secondPendulums, spin };
    drift = random.real(0.005, 0.03);
    decay = random.real(0.15, 0.5);
    offset = kDefaultOffset;
    // One flourish at most is added, which relies on randomize having set blend and spin to zero.
    const Flourish flourish = random.element(std::array{Flourish::none, Flourish::secondPendulums, Flourish::spin});
    if (flourish == Flourish::secondPendulums) {
        blend = random.real(0.3, 0.6);
        offset = random.real(0.005, 0.03);
    } else if (flourish == Flourish::spin) {
        spin = random.real(0.1, 0.35);
        spinSpeed = random.real(0.2, 1);
    }
}

void HarmonographConfig::syncFormulaFromDesign() {
    const HarmonographEngine values = designParameters();
    formulaX1 = values.x1;
    formulaX2 = values.x2;
    formulaY1 = values.y1;
    formulaY2 = values.y2;
    formulaDuration = values.totalTime;
}

void HarmonographConfig::syncDesignFromFormula() {
    // Written as a negation so that a NaN frequency is caught as well as zero or a negative one;
    // the design set then stays as it is, as the ratio below needs a positive divisor.
    if (!(formulaY1.frequency > 0))
        return;
    // Comes first, since shape() supplies the ratios for the lines below. Frequencies of 2.002 and
    // 3 choose 2:3 and then a drift of 0.002 / 0.1 = 0.02.
    shapeIndex = shapeIndexFor(formulaX1.frequency, formulaY1.frequency);
    drift = std::clamp((formulaX1.frequency - shape().xRatio) / kFrequencyPerDrift, 0.0, 1.0);
    morph = formulaY1.phase / kPi;
    decay = kDecayPerDamping * kStoredDampingBounds.clamp(formulaX1.damping);
    offset = formulaX2.frequency - shape().xRatio;
    blend = std::min(formulaX2.amplitude / kFirstAmplitude, 1.0);
    // Durations are stored as whole numbers, so 50 passes of 2:3 last 942.48, are saved as 942 and
    // come back as about 49.97.
    passes = kPassesRange.clamp(formulaDuration / (kTwoPi * shape().yRatio));
}

std::vector<double> HarmonographConfig::cycleBoundaries() const {
    return cycleBoundaryFractions(passes);
}

ParameterSchema HarmonographConfig::schema() const {
    return {
        .showsModeSwitcher = !isLissajous(),
        .variantDescriptors = {kFormulaParameters.row("harmonographType")},
        .designDescriptors = harmonographDesignRows(),
        .formulaDescriptors = harmonographFormulaRows(),
    };
}

void HarmonographConfig::codeFields(RecordCoder& coder) {
    codeThroughFormula(coder, [&] {
        kFormulaParameters.code(coder, *this, {"harmonographType"});
        for (const Wave& wave : kWaves) {
            kOscillationParameters.code(coder, this->*wave.field, wave.name);
        }
        kFormulaParameters.code(coder, *this, {"duration"});
    });
    // Outside the formula round trip, because spin and spinSpeed are stored as the knobs
    // themselves; the other knobs here are NotStored.
    kDesignParameters.code(coder, *this);
    // A Lissajous figure shows no mode switcher, so a record saved in formula mode would leave the
    // user no way back to the knobs.
    if (coder.isReading() && isLissajous())
        parameterMode = ParameterMode::design;
}

HarmonographEngine HarmonographConfig::designParameters() const {
    const double x = shape().xRatio;
    const double y = shape().yRatio;
    // Without drift both frequencies are whole numbers and without damping nothing fades, so the
    // steady figure closes on itself.
    const bool steady = isLissajous();
    const double damping = steady ? 0 : kDampingPerDecay * decay;
    const double secondAmplitude = steady ? 0 : kFirstAmplitude * blend;

    HarmonographEngine values;
    values.x1 = {kFirstAmplitude, steady ? x : x + kFrequencyPerDrift * drift, 0, damping};
    values.x2 = {secondAmplitude, x + offset, kPi / 2, damping};
    values.y1 = {kFirstAmplitude, y, kPi * morph, damping};
    values.y2 = {secondAmplitude, y + offset, kPi / 2, damping};
    values.spin = {steady ? 0 : kPi * spin, spinSpeed, 0, damping};
    values.totalTime = kTwoPi * (steady ? 1 : passes) * y;
    return values;
}

HarmonographEngine HarmonographConfig::formulaParameters() const {
    HarmonographEngine values;
    values.x1 = formulaX1;
    values.x2 = formulaX2;
    values.y1 = formulaY1;
    values.y2 = formulaY2;
    values.totalTime = formulaDuration;
    if (isLissajous()) {
        // Changes the copy and not the formula fields, so the stated dampings and amplitudes
        // return when the type is switched back.
        values.x1.damping = values.x2.damping = values.y1.damping = values.y2.damping = 0;
        values.x2.amplitude = values.y2.amplitude = 0;
    }
    return values;
}

}  // namespace penloom
