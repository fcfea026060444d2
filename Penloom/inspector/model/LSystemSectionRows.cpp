/*
 * Supplies the L-system section with its type menu, the change of type and the parameter rows.
 * What a type allows is asked of skewRange() and hasVariation(), which rows() uses both for ranges
 * and for visibility. A change of type goes through withType(), so that iterations and angle fit
 * the new system.
 */
#include "Penloom/inspector/model/LSystemSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {
namespace {

using enum LSystemType;
const NumberFormat kTenthsOfDegrees{1, "°"};

}  // namespace

// A type missing from these groups cannot be picked from the menu, so a new LSystemType needs an
// entry here.
const std::vector<LSystemSectionRows::MenuGroup>& LSystemSectionRows::menuGroups() {
    static const std::vector<MenuGroup> groups = {
        {"Inspector.Pattern.lSystemGroupFractalCurves", {kochSnowflake, dragonCurve, levyCCurve, gosperCurve}},
        {"Inspector.Pattern.lSystemGroupSpaceFilling", {hilbertCurve}},
        {"Inspector.Pattern.lSystemGroupRecursive", {sierpinskiTriangle, pentadendrite, penroseTiling}},
        {"Inspector.Pattern.lSystemGroupBotanical", {tree, fern}},
    };
    return groups;
}

// Works on a copy and leaves the argument untouched. Iterations and angle edited under the old
// type are lost, even when the type passed is the one already set.
LSystemConfig LSystemSectionRows::withType(const LSystemConfig& config, LSystemType type) {
    LSystemConfig result = config;
    result.type = type;
    result.iterations = lSystemDefaultIterations(type);
    result.angle = lSystemDefaultAngle(type);
    return result;
}

// An empty result also hides the skew row, so a type that gains a skew needs a case here and no
// change in rows().
std::optional<platform::ClosedRange<double>> LSystemSectionRows::skewRange(LSystemType type) {
    switch (type) {
    case tree:
        return platform::ClosedRange<double>{-3, 3};
    case fern:
        return platform::ClosedRange<double>{-30, 30};
    default:
        return std::nullopt;
    }
}

// Derived from the type's alternatives, so there is no separate list of stochastic types to keep
// in step.
bool LSystemSectionRows::hasVariation(LSystemType type) {
    return !lSystemAlternatives(type).empty();
}

// Throws std::bad_cast for any other configuration type. The iteration cap and skew range are
// fixed from the configuration passed in, while visibility is asked of the current one. After a
// change from tree to fern the skew row therefore keeps -3 to 3 until rows() is called again and
// gives -30 to 30. For a type without a skew, the hidden row borrows the fern's range, as a slider
// needs some range.
ParameterDescriptors LSystemSectionRows::rows(const PatternConfig& shown) {
    const auto& config = dynamic_cast<const LSystemConfig&>(shown);
    // Rows that a type does not use are hidden, not dropped, so that the others stay in place. A skew or seed without
    // its row stays in the configuration; a value outside a row's range stays until the row is moved.
    return {
        rows::intSlider("Inspector.Pattern.iterationsLabel", FieldBinding<std::int64_t>(&LSystemConfig::iterations),
                        {1, lSystemIterationCap(config.type)}),
        rows::doubleSlider("Inspector.Pattern.phyllotaxisAngleLabel", FieldBinding<double>(&LSystemConfig::angle),
                           {0, 180}, kTenthsOfDegrees),
        rows::doubleSlider("Inspector.Pattern.lSystemSkewLabel", FieldBinding<double>(&LSystemConfig::skew),
                           skewRange(config.type).value_or(*skewRange(fern)), kTenthsOfDegrees)
            .visibleWhen(
                RecordFunction<bool>([](const LSystemConfig& current) { return skewRange(current.type).has_value(); })),
        rows::variation(FieldBinding<std::int64_t>(&LSystemConfig::seed))
            .visibleWhen(RecordFunction<bool>([](const LSystemConfig& current) { return hasVariation(current.type); })),
    };
}

}  // namespace penloom
