/*
 * Turns the attractor settings into an engine and keeps two parameter sets in step: detail and
 * variation for design, the step count and four coefficients for formula. Design coefficients are
 * computed from the type's canonical values whenever they are needed, so makeEngine works without
 * a prior sync. The two sync methods convert one set into the other, and codeFields runs the
 * design-to-formula one so that the formula set in a design document matches its knobs.
 * Coefficients and variation are rounded to the decimals that the parameter table stores.
 */
#include "Penloom/patterns/simulation/AttractorConfig.h"

#include "Penloom/engines/simulation/AttractorEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "platform/base/Rounding.h"

#include <cmath>

namespace penloom {
namespace {

// Used both by the table and by snappedCoefficient, so values in memory and in the document share
// one step.
constexpr int kCoefficientDecimals = 4;
constexpr int kMaxCoefficientDraws = 8;
/// Where a draw is tried; the figure is fitted to the page, so any size shows whether it draws.
constexpr platform::Rect kTrialRect{0, 0, 100, 100};
constexpr int kVariationDecimals = 2;

// Both sets are written in both modes; the dedicated section shows them, so no row is declared.
const ParameterTable<AttractorConfig> kAttractorParameters{
    parameter("type", &AttractorConfig::type),
    parameter("projection", &AttractorConfig::projection),
    parameter("detail", &AttractorConfig::detail, ParameterSet::design),
    parameter("variation", &AttractorConfig::variation, Decimals{kVariationDecimals}, ParameterSet::design),
    parameter("iterations", &AttractorConfig::iterations, ParameterSet::formula),
    parameter("a", &AttractorConfig::a, Decimals{kCoefficientDecimals}, ParameterSet::formula),
    parameter("b", &AttractorConfig::b, Decimals{kCoefficientDecimals}, ParameterSet::formula),
    parameter("c", &AttractorConfig::c, Decimals{kCoefficientDecimals}, ParameterSet::formula),
    parameter("d", &AttractorConfig::d, Decimals{kCoefficientDecimals}, ParameterSet::formula),
};

}  // namespace

// The origin of the design line and the centre of the random draws. A type with fewer than four
// coefficients fills the rest with 0, and a value outside the enumeration gives all zeros.
std::array<double, 4> AttractorConfig::canonicalCoefficients(AttractorType type) noexcept {
    switch (type) {
    case AttractorType::lorenz:
        return {10, 28, 2.667, 0};
    case AttractorType::rossler:
        return {0.2, 0.2, 5.7, 0};
    case AttractorType::aizawa:
        return {0.95, 0.7, 0.6, 3.5};
    case AttractorType::thomas:
        return {0.208186, 0, 0, 0};
    case AttractorType::halvorsen:
        return {1.89, 0, 0, 0};
    case AttractorType::noseHoover:
        return {1.5, 0, 0, 0};
    case AttractorType::dadras:
        return {3, 2.7, 1.7, 2};
    case AttractorType::chen:
        return {35, 3, 28, 0};
    }
    return {};
}

// Randomising adds between -1000 and 2000 to this, so Lorenz gets 7000 to 10000 steps and Chen
// 14000 to 17000, all inside kStepCounts.
std::int64_t AttractorConfig::baseStepCount(AttractorType type) noexcept {
    switch (type) {
    case AttractorType::lorenz:
    case AttractorType::rossler:
    case AttractorType::noseHoover:
        return 8000;
    case AttractorType::aizawa:
    case AttractorType::thomas:
    case AttractorType::halvorsen:
    case AttractorType::dadras:
        return 10000;
    case AttractorType::chen:
        return 15000;
    }
    return 0;
}

double AttractorConfig::snappedCoefficient(double value) noexcept {
    return platform::roundedToDecimals(value, kCoefficientDecimals);
}

double AttractorConfig::snappedVariation(double value) noexcept {
    return platform::roundedToDecimals(value, kVariationDecimals);
}

// Walks from the canonical point along the type's span by the fraction variation / 100. Snapping
// applies even at variation 0, where the Thomas value 0.208186 becomes 0.2082, so the engine sees
// the same numbers that syncFormulaFromDesign stores.
std::array<double, 4> AttractorConfig::designCoefficients() const noexcept {
    const std::array<double, 4> canonical = canonicalCoefficients(type);
    const std::array<double, 4> span = presetConstants(type);
    const double t = variation / 100;
    std::array<double, 4> result{};
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = snappedCoefficient(canonical[i] + span[i] * t);
    return result;
}

std::unique_ptr<PatternEngine> AttractorConfig::makeEngine() const {
    // Copies only the parameter base, so the overrides below leave the config itself unchanged.
    AttractorParameters engine = *this;
    if (!isFormulaMode()) {
        const std::array<double, 4> coefficients = designCoefficients();
        engine.a = coefficients[0];
        engine.b = coefficients[1];
        engine.c = coefficients[2];
        engine.d = coefficients[3];
        engine.iterations = detail;
    }
    // A negative count draws nothing; a huge one would reserve memory before the first cancellation check.
    engine.iterations = engine.iterations < 1 ? 0 : std::min(engine.iterations, kStepCounts.upper);
    return std::make_unique<AttractorEngine>(engine);
}

void AttractorConfig::randomize(RandomSource& random) {
    const std::int64_t base = baseStepCount(type);
    if (!isFormulaMode()) {
        detail = base + random.integer(-1000, 2000);
        variation = snappedVariation(random.real(0, 60));
        return;
    }
    const std::array<double, 4> canonical = canonicalCoefficients(type);
    // Some coefficients near the canonical ones send the orbit off to infinity, which draws nothing: those are drawn
    // again, and after a few misses the canonical ones are kept.
    for (int attempt = 0; attempt < kMaxCoefficientDraws; ++attempt) {
        // The offset is absolute, not a percentage: 28 for Lorenz moves between 27.7 and 28.3,
        // while 0.2 for Rossler moves between -0.1 and 0.5.
        a = snappedCoefficient(canonical[0] + random.real(-0.3, 0.3));
        b = snappedCoefficient(canonical[1] + random.real(-0.3, 0.3));
        c = snappedCoefficient(canonical[2] + random.real(-0.3, 0.3));
        d = snappedCoefficient(canonical[3] + random.real(-0.3, 0.3));
        iterations = base + random.integer(-1000, 2000);
        // This branch runs only in formula mode, so makeEngine tests exactly the coefficients and
        // step count just drawn.
        if (!makeEngine()->generatePath(kTrialRect, platform::CancellationToken::never()).boundingBox().isEmpty())
            return;
    }
    // The step count of the last attempt stays; only the coefficients go back.
    a = canonical[0];
    b = canonical[1];
    c = canonical[2];
    d = canonical[3];
}

void AttractorConfig::syncFormulaFromDesign() {
    const std::array<double, 4> coefficients = designCoefficients();
    a = coefficients[0];
    b = coefficients[1];
    c = coefficients[2];
    d = coefficients[3];
    iterations = detail;
}

void AttractorConfig::syncDesignFromFormula() {
    detail = iterations;
    // The least-squares position along the design line, so that coefficients that came from the knobs give the
    // knobs back.
    const std::array<double, 4> canonical = canonicalCoefficients(type);
    // With a span of (2, 0, 0, 0) and a first coefficient 0.5 above canonical, along is 1 and
    // squares is 4, so t is 0.25 and the variation 25. Coefficients off the line are projected
    // onto it, which loses their distance from it.
    const std::array<double, 4> span = presetConstants(type);
    const std::array<double, 4> values{a, b, c, d};
    double along = 0;
    double squares = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        along += span[i] * (values[i] - canonical[i]);
        squares += span[i] * span[i];
    }
    // A span of all zeros has no direction to project on, so the variation becomes 0 instead of
    // dividing by zero.
    const double t = squares > 0 ? along / squares : 0;
    // std::clamp passes NaN through, so it is tested for separately.
    variation = std::isnan(t) ? 0 : snappedVariation(100 * std::clamp(t, 0.0, 1.0));
}

ParameterSchema AttractorConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

std::vector<std::string> AttractorConfig::optionSearchTerms() const {
    return optionLabels<AttractorType, AttractorProjection>();
}

void AttractorConfig::codeFields(RecordCoder& coder) {
    // The mode comes first because the steps below depend on it when reading as well as when
    // writing.
    coder.field("parameterMode", parameterMode);
    if (!coder.isReading() && !isFormulaMode())
        syncFormulaFromDesign();
    kAttractorParameters.code(coder, *this);
    if (!coder.isReading())
        return;
    // Snapping precedes the sync, which derives the coefficients from the variation. In design
    // mode the knobs win: the coefficients just read are replaced by those derived from them.
    a = snappedCoefficient(a);
    b = snappedCoefficient(b);
    c = snappedCoefficient(c);
    d = snappedCoefficient(d);
    variation = snappedVariation(variation);
    if (!isFormulaMode())
        syncFormulaFromDesign();
}

void AttractorConfig::copyVariant(const AttractorConfig& other) {
    type = other.type;
    projection = other.projection;
}

}  // namespace penloom
