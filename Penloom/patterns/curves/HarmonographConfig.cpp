#include "Penloom/patterns/curves/HarmonographConfig.h"

#include "Penloom/patterns/config/CycleBoundaries.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/Rows.h"
#include "platform/base/Conversion.h"
#include "platform/graphics/Angle.h"

#include <algorithm>

namespace penloom {
namespace {

using Config = HarmonographConfig;
using platform::kPi;
using platform::kTwoPi;

constexpr int kLastShapeIndex = kHarmonographShapes.size() - 1;
constexpr int kLastSimpleShapeIndex = 5;
constexpr double kFirstAmplitude = 100;
constexpr double kFrequencyPerDrift = 0.1;
constexpr double kDampingPerDecay = 0.01;
constexpr double kDecayPerDamping = 100;
constexpr platform::ClosedRange<double> kPassesRange{1, 200};
constexpr double kStepsPerFrequency = 30;
constexpr double kMaxSegments = 200'000;

/// The shape whose knobs give these two frequencies; failing that, the one nearest to their ratio.
int shapeIndexFor(double xFrequency, double yFrequency) {
    // A strong drift takes the ratio nearer to another interval's, yet a saved figure must come back as it was.
    const auto exact = std::ranges::find_if(kHarmonographShapes, [=](const HarmonographShape& shape) {
        return yFrequency == shape.yRatio && xFrequency >= shape.xRatio &&
               xFrequency <= shape.xRatio + kFrequencyPerDrift;
    });
    return exact != kHarmonographShapes.end() ? static_cast<int>(exact - kHarmonographShapes.begin())
                                              : nearestHarmonographShapeIndex(xFrequency / yFrequency);
}

void codeOscillation(RecordCoder& coder, const std::string& name, Oscillation& wave) {
    coder.field("amplitude" + name, wave.amplitude, Decimals{1});
    coder.field("frequency" + name, wave.frequency, Decimals{3});
    coder.field("phase" + name, wave.phase, Decimals{3});
    coder.field("damping" + name, wave.damping, Decimals{4});
}

bool isDamped(const Config& config) {
    return !config.isLissajous();
}

ParameterDescriptors designRows() {
    const auto blends = [](const Config& config) { return isDamped(config) && config.blend > 0; };
    const auto spins = [](const Config& config) { return isDamped(config) && config.spin > 0; };
    return {
        rows::intSlider("Inspector.Pattern.shapeLabel", &Config::shapeIndex, {0, kLastShapeIndex},
                        [](const Config& config) { return config.shape().label(); }),
        rows::doubleSlider("Inspector.Pattern.morphLabel", &Config::morph, {0, 2}, "%.2f"),
        rows::doubleSlider("Inspector.Pattern.driftLabel", &Config::drift, {0, 1}, "%.3f").visibleWhen(isDamped),
        rows::doubleSlider("Inspector.Pattern.decayLabel", &Config::decay, {0, 1}, "%.2f").visibleWhen(isDamped),
        rows::doubleSlider("Inspector.Pattern.passesLabel", &Config::passes, kPassesRange, "%.0f")
            .visibleWhen(isDamped),
        rows::divider().visibleWhen(isDamped),
        rows::doubleSlider("Inspector.Pattern.blendLabel", &Config::blend, {0, 1}, "%.2f").visibleWhen(isDamped),
        rows::doubleSlider("Inspector.Pattern.offsetLabel", &Config::offset, {-0.5, 0.5}, "%.3f").visibleWhen(blends),
        rows::divider().visibleWhen(isDamped),
        rows::doubleSlider("Inspector.Pattern.spinLabel", &Config::spin, {0, 1}, "%.2f").visibleWhen(isDamped),
        rows::doubleSlider("Inspector.Pattern.spinSpeedLabel", &Config::spinSpeed, {0.1, 5}, "%.2f").visibleWhen(spins),
    };
}

ParameterDescriptors oscillationRows(const char* title, Oscillation Config::*wave) {
    return {
        {ParameterDescriptor::SectionHeader{title}},
        rows::doubleSlider("Inspector.Pattern.amplitudeLabel", {wave, &Oscillation::amplitude}, {0, 200}, "%.1f"),
        rows::doubleSlider("Inspector.Pattern.frequencyLabel", {wave, &Oscillation::frequency}, {0.1, 20}, "%.3f"),
        rows::doubleSlider("Inspector.Pattern.phaseLabel", {wave, &Oscillation::phase}, {0, 6.284}, "%.3f"),
        rows::doubleSlider("Inspector.Pattern.dampingLabel", {wave, &Oscillation::damping}, {0, 0.1}, "%.4f")
            .visibleWhen(isDamped),
    };
}

ParameterDescriptors formulaRows() {
    return rows::joined({
        oscillationRows("X₁", &Config::formulaX1),
        oscillationRows("X₂", &Config::formulaX2),
        oscillationRows("Y₁", &Config::formulaY1),
        oscillationRows("Y₂", &Config::formulaY2),
        {rows::divider(),
         rows::doubleSlider("Inspector.Pattern.durationLabel", &Config::formulaDuration, {1, 2000}, "%.0f")},
    });
}

}  // namespace

const HarmonographShape& HarmonographConfig::shape() const {
    return kHarmonographShapes[static_cast<std::size_t>(std::clamp(shapeIndex, 0, kLastShapeIndex))];
}

HarmonographEngine HarmonographConfig::resolvedEngineParameters() const {
    return isFormulaMode() ? formulaParameters() : designParameters();
}

std::unique_ptr<PatternEngine> HarmonographConfig::makeEngine() const {
    auto engine = std::make_unique<HarmonographEngine>(resolvedEngineParameters());
    const double fastest =
        std::max({1.0, engine->x1.frequency, engine->x2.frequency, engine->y1.frequency, engine->y2.frequency});
    engine->stepsPerSecond = platform::saturatingCast<int>(kStepsPerFrequency * fastest);
    engine->totalTime = std::min(engine->totalTime, kMaxSegments / engine->stepsPerSecond);
    return engine;
}

void HarmonographConfig::randomize(RandomSource& random) {
    const bool prefersSimpleShape = random.real(0, 1) < 0.7;
    shapeIndex = random.integer(0, prefersSimpleShape ? kLastSimpleShapeIndex : kLastShapeIndex);
    morph = random.real(0, 2);
    passes = random.real(20, std::max(20.0, 120.0 / shape().yRatio));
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
    if (!(formulaY1.frequency > 0))
        return;
    shapeIndex = shapeIndexFor(formulaX1.frequency, formulaY1.frequency);
    drift = std::clamp((formulaX1.frequency - shape().xRatio) / kFrequencyPerDrift, 0.0, 1.0);
    morph = formulaY1.phase / kPi;
    decay = kDecayPerDamping * formulaX1.damping;
    offset = formulaX2.frequency - shape().xRatio;
    blend = std::min(formulaX2.amplitude / kFirstAmplitude, 1.0);
    passes = kPassesRange.clamp(formulaDuration / (kTwoPi * shape().yRatio));
}

std::vector<double> HarmonographConfig::cycleBoundaries() const {
    return cycleBoundaryFractions(passes);
}

ParameterSchema HarmonographConfig::schema() const {
    return {
        .showsModeSwitcher = !isLissajous(),
        .variantDescriptors = {rows::picker("Inspector.Pattern.spiralTypeLabel", &Config::harmonographType)},
        .designDescriptors = designRows(),
        .formulaDescriptors = formulaRows(),
    };
}

void HarmonographConfig::codeFields(RecordCoder& coder) {
    codeThroughFormula(coder, [&] {
        coder.field("harmonographType", harmonographType);
        codeOscillation(coder, "X1", formulaX1);
        codeOscillation(coder, "X2", formulaX2);
        codeOscillation(coder, "Y1", formulaY1);
        codeOscillation(coder, "Y2", formulaY2);
        coder.field("duration", formulaDuration, Decimals{0});
    });
    // These two knobs have no formula counterpart. They are not rounded: over a long swing the least change shows.
    coder.fieldUnlessDefault("spin", spin, 0);
    coder.fieldUnlessDefault("spinSpeed", spinSpeed, kDefaultSpinSpeed);
    if (coder.isReading() && isLissajous())
        parameterMode = ParameterMode::design;
}

HarmonographEngine HarmonographConfig::designParameters() const {
    const double x = shape().xRatio;
    const double y = shape().yRatio;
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
        values.x1.damping = values.x2.damping = values.y1.damping = values.y2.damping = 0;
        values.x2.amplitude = values.y2.amplitude = 0;
    }
    return values;
}

}  // namespace penloom
