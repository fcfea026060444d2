/*
 * Describes a rolling-circle curve either by design knobs or by two radii, and turns the chosen
 * description into what an engine draws. The knobs pick an entry from a list generated for the
 * base, and its ratio scales a constant rolling radius. The radii are instead approximated by a
 * fraction whose denominator gives the turns to closure. Completeness and start angle serve both
 * modes. The list depends on the base, so the base must be settled before an index is looked up.
 */
#include "Penloom/patterns/curves/RouletteParameters.h"

#include "Penloom/patterns/curves/RationalApproximation.h"
#include "platform/base/Conversion.h"

#include <algorithm>

namespace penloom {
namespace {

constexpr int kMinBase = 2;
constexpr int kMaxClosingRevolutions = 200;
constexpr double kRatioWithoutRollingRadius = 2;
/// Randomising keeps to the simpler curves at the start of the list.
constexpr double kRandomDetailShare = 0.3;
// Shared by the table and indexOfStoredRadii(), whose exact comparison needs both to round alike.
constexpr Decimals kRadiusDecimals{1};

double ratioOf(int base, const RouletteDetailEntry& entry) {
    return base + static_cast<double>(entry.numerator) / entry.denominator;
}

int lastIndex(const std::vector<RouletteDetailEntry>& entries) {
    return static_cast<int>(entries.size()) - 1;
}

}  // namespace

RouletteDetailEntry RouletteParameters::selectedEntry() const {
    const auto entries = rouletteDetailEntries(base);
    return entries[static_cast<std::size_t>(std::clamp(detailIndex, 0, lastIndex(entries)))];
}

double RouletteParameters::designRatio() const {
    return ratioOf(base, selectedEntry());
}

RouletteCurve RouletteParameters::curve(ParameterMode mode) const {
    const bool isFormula = mode == ParameterMode::formula;
    RouletteCurve curve;
    // Base 3 with the fraction 1/2 gives radii of 350 and 100.
    curve.fixedRadius = isFormula ? formulaFixedRadius : designRatio() * kDesignRollingRadius;
    curve.rollingRadius = isFormula ? formulaRollingRadius : kDesignRollingRadius;
    curve.revolutions = effectiveRevolutions(mode);
    curve.stepsPerRevolution = stepsPerRevolution(curve.revolutions);
    curve.startAngle = startAngle;
    return curve;
}

double RouletteParameters::effectiveRevolutions(ParameterMode mode) const {
    if (mode == ParameterMode::design)
        return selectedEntry().revolutions * completeness;
    const double ratio =
        formulaRollingRadius > 0 ? formulaFixedRadius / formulaRollingRadius : kRatioWithoutRollingRadius;
    // Radii of 105 and 30 make 3.5, or 7/2, so the curve closes after 2 turns; a completeness of
    // 0.5 draws one of them.
    return static_cast<double>(rationalApproximation(ratio, kMaxClosingRevolutions).denominator) * completeness;
}

int RouletteParameters::stepsPerRevolution(double revolutions) {
    // Both limits are exclusive: 500 turns still get 500 samples each, and 2000 still get 200.
    if (revolutions > 2000)
        return 100;
    return revolutions > 500 ? 200 : 500;
}

void RouletteParameters::randomizeRatio(RandomSource& random) {
    base = random.integer(kMinBase, 10);
    // Base 10 has 28 entries, so the upper bound is 27 × 0.3, cut down to 8.
    detailIndex = random.integer(0, static_cast<int>(lastIndex(rouletteDetailEntries(base)) * kRandomDetailShare));
}

void RouletteParameters::randomizeClosure(RandomSource& random) {
    completeness = random.real(0.5, 1);
    startAngle = random.real(0, 360);
}

void RouletteParameters::syncRadiiFromKnobs() {
    formulaRollingRadius = kDesignRollingRadius;
    formulaFixedRadius = designRatio() * kDesignRollingRadius;
}

bool RouletteParameters::syncKnobsFromRadii() {
    // Refuses NaN as well as zero and negative radii, before the division.
    if (!(formulaRollingRadius > 0))
        return false;
    const double ratio = formulaFixedRadius / formulaRollingRadius;
    // Set before the lookups because indexOfStoredRadii() reads the member. Ratios under 2 are
    // lifted to the smallest base on offer.
    base = std::max(platform::saturatingCast<int>(ratio), kMinBase);

    const auto entries = rouletteDetailEntries(base);
    const std::int64_t lobes = rationalApproximation(ratio, kMaxClosingRevolutions).numerator;
    // Radii of 105 and 30 have 7 lobes, which is index 1 for base 3. A count beyond the whole list
    // gives end(), which is then held to the last entry.
    const auto enough = std::ranges::find_if(entries, [lobes](const auto& entry) { return entry.lobes >= lobes; });
    // Rounding moves a third of the entries nearer to some other fraction; a saved figure must come back as it was.
    detailIndex =
        indexOfStoredRadii().value_or(std::min(static_cast<int>(enough - entries.begin()), lastIndex(entries)));
    return true;
}

std::optional<int> RouletteParameters::indexOfStoredRadii() const {
    if (formulaRollingRadius != kDesignRollingRadius)
        return std::nullopt;
    const auto entries = rouletteDetailEntries(base);
    const auto found = std::ranges::find(entries, formulaFixedRadius, [this](const RouletteDetailEntry& entry) {
        // Base 3 with 1/3 makes 333.333…, held as 333.3; rounding the candidate the same way lets
        // the exact comparison succeed.
        return platform::roundedToDecimals(ratioOf(base, entry) * kDesignRollingRadius, kRadiusDecimals.count);
    });
    return found == entries.end() ? std::nullopt : std::optional(static_cast<int>(found - entries.begin()));
}

const ParameterTable<RouletteParameters>& RouletteParameters::parameters() {
    using Record = RouletteParameters;
    // The complexity knob is displayed as the lobes of its entry, not as the bare index.
    static const ParameterTable<Record> table{
        parameter("completeness", &Record::completeness, Decimals{2}, "Inspector.Pattern.closureLabel", Range{0.01, 1}),
        parameter("startAngle", &Record::startAngle, Decimals{0}, "Inspector.Pattern.startAngleLabel", Range{0, 360},
                  NumberFormat{0, "°"}),
        parameter("fixedRadius", &Record::formulaFixedRadius, kRadiusDecimals, "Inspector.Pattern.fixedRadiusLabel",
                  Range{1, 1000}, ParameterSet::formula),
        parameter("rollingRadius", &Record::formulaRollingRadius, kRadiusDecimals,
                  "Inspector.Pattern.rollingRadiusLabel", Range{0.1, 1000}, ParameterSet::formula),
        parameter("base", &Record::base, NotStored{}, "Inspector.Pattern.baseLabel", Range{kMinBase, 20},
                  ParameterSet::design),
        parameter("detailIndex", &Record::detailIndex, NotStored{}, "Inspector.Pattern.complexityLabel", Range{0, 87},
                  DisplayValue{[](const Record& record) { return std::to_string(record.selectedEntry().lobes); }},
                  ParameterSet::design),
    };
    return table;
}

}  // namespace penloom
