/*
 * Keeps two pairs of point count and multiplier, one for each mode, and builds the engine from the
 * active pair. The two sync methods carry values across when the other pair has to follow. Going
 * from design to formula is a plain copy, while the way back raises small point counts, so a
 * formula drawing with very few points does not survive a round trip.
 */
#include "Penloom/patterns/curves/StringArtConfig.h"

#include "Penloom/engines/curves/StringArtEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

#include <algorithm>

namespace penloom {
namespace {

constexpr std::string_view kPointsLabel = "Inspector.Pattern.pointsLabel";

// Documents hold the formula pair; the design pair is derived from it on reading.
const ParameterTable<StringArtConfig> kStringArtParameters{
    parameter("points", &StringArtConfig::formulaPoints, kPointsLabel, Range{3, 1000}, ParameterSet::formula),
    parameter("multiplier", &StringArtConfig::formulaMultiplier, Decimals{3}, "Inspector.Pattern.multiplierLabel",
              Range{0.1, 100}, ParameterSet::formula),
    parameter("designPoints", &StringArtConfig::points, NotStored{}, kPointsLabel,
              Range{double(StringArtConfig::kMinDesignPoints), 1000}, ParameterSet::design),
    parameter("shape", &StringArtConfig::shape, NotStored{}, "Inspector.Pattern.shapeLabel", Range{1.5, 20},
              NumberFormat{1}, ParameterSet::design),
};

}  // namespace

std::unique_ptr<PatternEngine> StringArtConfig::makeEngine() const {
    if (isFormulaMode())
        return std::make_unique<StringArtEngine>(StringArtParameters{formulaPoints, formulaMultiplier});
    return std::make_unique<StringArtEngine>(StringArtParameters{points, shape});
}

// Writes the design pair only; the formula pair follows through syncFormulaFromDesign. The count
// runs from 50 to 300, since below(251) gives at most 250.
void StringArtConfig::randomize(RandomSource& random) {
    points = 50 + static_cast<std::int64_t>(random.below(251));
    shape = random.real(1.5, 10);
}

void StringArtConfig::syncFormulaFromDesign() {
    formulaPoints = points;
    formulaMultiplier = shape;
}

// A formula count of 5 becomes 10 design points, while 15 stays 15. The multiplier is not limited,
// so 0.5 is passed on although the design slider starts at 1.5.
void StringArtConfig::syncDesignFromFormula() {
    // The floor is the design slider's own, so that a design drawing of 10 to 19 points reopens unchanged.
    points = std::max(formulaPoints, kMinDesignPoints);
    shape = formulaMultiplier;
}

ParameterSchema StringArtConfig::schema() const {
    return {
        .showsModeSwitcher = true,
        .designDescriptors = kStringArtParameters.rows(ParameterSet::design),
        .formulaDescriptors = kStringArtParameters.rows(ParameterSet::formula),
    };
}

void StringArtConfig::codeFields(RecordCoder& coder) {
    codeThroughFormula(coder, [&] { kStringArtParameters.code(coder, *this); });
}

}  // namespace penloom
