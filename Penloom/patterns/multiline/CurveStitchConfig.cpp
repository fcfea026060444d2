/*
 * Describes, bounds and stores the string-art figures. One table gives each entry its key, field,
 * label, range and visibility rule; descriptors picks form rows from it by name, and codeFields
 * runs the whole table for the document. The stitch count has two entries on one field, of which
 * just the first is stored. makeEngine works on a copy of the parameters, so limiting the counts
 * for drawing leaves the config as the document gave it.
 */
#include "Penloom/patterns/multiline/CurveStitchConfig.h"

#include "Penloom/engines/multiline/CurveStitchEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

#include <algorithm>

namespace penloom {
namespace {

// Shared by the two stitch rows, which edit the same field under opposite conditions, so the form
// shows one of them at a time under the same label.
constexpr std::string_view kStitchesLabel = "Inspector.Pattern.curveStitchStitchesLabel";

// The type is captured by value, because the returned condition is kept in the table and evaluated
// long after this call has ended.
constexpr auto typeIs(CurveStitchType type) {
    return VisibleWhen{[type](const CurveStitchParameters& config) { return config.type == type; }};
}
// The exact opposite of typeIs: for the same type one of the two holds and the other does not,
// which is what keeps the two stitch rows from showing together.
constexpr auto typeIsNot(CurveStitchType type) {
    return VisibleWhen{[type](const CurveStitchParameters& config) { return config.type != type; }};
}

// In the order of the document; `descriptors` orders the rows.
const ParameterTable<CurveStitchConfig> kCurveStitchParameters{
    parameter("type", &CurveStitchConfig::type, "Inspector.Pattern.curveStitchTypeLabel", Menu{}),
    parameter("stitches", &CurveStitchConfig::stitches, kStitchesLabel, Range{8, 80},
              typeIsNot(CurveStitchType::slidingLadder)),
    parameter("sides", &CurveStitchConfig::sides, "Inspector.Pattern.curveStitchSidesLabel", Range{3, 12},
              typeIs(CurveStitchType::polygonFrame)),
    parameter("petals", &CurveStitchConfig::petals, "Inspector.Pattern.curveStitchPetalsLabel", Range{3, 16},
              typeIs(CurveStitchType::roseLacing)),
    parameter("cusps", &CurveStitchConfig::cusps, "Inspector.Pattern.curveStitchCuspsLabel", Range{3, 6},
              typeIs(CurveStitchType::slidingLadder)),
    parameter("grid", &CurveStitchConfig::grid, "Inspector.Pattern.curveStitchGridLabel", Range{2, 8},
              typeIs(CurveStitchType::stitchGrid)),
    parameter("spread", &CurveStitchConfig::spread, Decimals{2}, "Inspector.Pattern.curveStitchSpreadLabel",
              Range{0.15, 0.9}, typeIs(CurveStitchType::roseLacing)),
    parameter("showCircle", &CurveStitchConfig::showCircle, "Inspector.Pattern.curveStitchCircleLabel",
              typeIs(CurveStitchType::slidingLadder)),
    parameter("gridLadder", &CurveStitchConfig::gridLadder, "Inspector.Pattern.curveStitchLadderLabel",
              typeIs(CurveStitchType::stitchGrid)),
    parameter("points", &CurveStitchConfig::points, "Inspector.Pattern.curveStitchPointsLabel", Range{3, 12},
              typeIs(CurveStitchType::starFrame)),
    parameter("innerRadius", &CurveStitchConfig::innerRadius, Decimals{2}, "Inspector.Pattern.curveStitchInnerLabel",
              Range{0.2, 0.8}, typeIs(CurveStitchType::starFrame)),
    // A ladder needs more lines than a fan: the same field with its own range.
    parameter("ladderStitches", &CurveStitchConfig::stitches, NotStored{}, kStitchesLabel, Range{24, 240},
              typeIs(CurveStitchType::slidingLadder)),
};

}  // namespace

// Collects rows for all types at once; each row's own condition then decides whether it shows.
ParameterDescriptors CurveStitchConfig::descriptors() {
    ParameterDescriptors rows;
    // This list sets the form's order independently of the stored order. A new table entry gets no
    // row until its name is added here, and the name must match the table's. The two stitch names
    // stand side by side so that the control keeps its place when the type changes.
    for (const std::string_view name : {"type", "stitches", "ladderStitches", "showCircle", "sides", "points",
                                        "innerRadius", "petals", "cusps", "grid", "gridLadder", "spread"})
        rows.push_back(kCurveStitchParameters.row(name));
    return rows;
}

std::unique_ptr<PatternEngine> CurveStitchConfig::makeEngine() const {
    // Copies only the parameter base of the config. The type, the two flags, the spread and the
    // inner radius pass to the engine as they are; the six counts are replaced below.
    CurveStitchParameters engine = *this;
    // Below 0 every figure draws as at 0, and doubling a count cannot overflow.
    const auto bounded = [](std::int64_t count, std::int64_t upper) {
        // The template argument is spelled out because the literal 0 is an int and would not
        // deduce to the same type as the other two. With an upper limit of 1000, a count of 5000
        // gives 1000 and -3 gives 0.
        return std::clamp<std::int64_t>(count, 0, upper);
    };
    engine.stitches = bounded(stitches, kMaxStitches);
    engine.sides = bounded(sides, kMaxVertices);
    engine.points = bounded(points, kMaxVertices);
    engine.petals = bounded(petals, kMaxVertices);
    engine.cusps = bounded(cusps, kMaxVertices);
    engine.grid = bounded(grid, kMaxGrid);
    return std::make_unique<CurveStitchEngine>(engine);
}

// Draws the numbers of every layout, not just the current one, so switching the type afterwards
// also shows fresh values. The type and the two flags stay as they are.
void CurveStitchConfig::randomize(RandomSource& random) {
    stitches = random.integer(18, 60);
    sides = random.integer(3, 9);
    points = random.integer(5, 9);
    innerRadius = random.real(0.3, 0.6);
    petals = random.integer(5, 14);
    cusps = random.integer(3, 6);
    grid = random.integer(3, 6);
    spread = random.real(0.2, 0.7);
}

// The same rows go to both modes, which is why switching the mode does not alter the form.
ParameterSchema CurveStitchConfig::schema() const {
    ParameterDescriptors rows = descriptors();
    return {.designDescriptors = rows, .formulaDescriptors = rows};
}

std::vector<std::string> CurveStitchConfig::optionSearchTerms() const {
    return optionLabels<CurveStitchType>();
}

void CurveStitchConfig::codeFields(RecordCoder& coder) {
    coder.field("parameterMode", parameterMode);
    kCurveStitchParameters.code(coder, *this);
}

}  // namespace penloom
