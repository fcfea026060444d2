/*
 * Builds the rows that edit a constant-width curve. The list is the same for every configuration:
 * the rows hold bindings to members of `ConstantWidthConfig`, and the side count and the
 * visibility are functions that take the configuration as an argument. The sides slider moves over
 * an index, and `sidesText` turns that index into the count that is shown.
 */
#include "Penloom/inspector/model/ConstantWidthSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/shapes/ConstantWidthConfig.h"

#include <limits>

namespace penloom {

std::string ConstantWidthSectionRows::sidesText(std::int64_t sidesIndex) {
    using Limits = std::numeric_limits<std::int64_t>;
    // The limit is tested before the arithmetic because signed overflow is undefined. The largest
    // index that passes, 4611686018427387902, gives exactly the 64-bit maximum.
    if (sidesIndex > (Limits::max() - 3) / 2)
        return std::to_string(Limits::max());
    // Below half the minimum the doubling itself would overflow, before the 3 is added.
    if (sidesIndex < Limits::min() / 2)
        return std::to_string(Limits::min());
    // The count is always odd: the slider's indices 0 to 4 read as 3, 5, 7, 9 and 11.
    return std::to_string(2 * sidesIndex + 3);
}

// Smoothing and decay stay in the list with a condition, so their fields keep their values while
// the rows are hidden.
ParameterDescriptors ConstantWidthSectionRows::rows(const PatternConfig&) {
    return {
        rows::menuPicker("Inspector.Pattern.constantWidthTypeLabel", &ConstantWidthConfig::type),
        rows::intSlider("Inspector.Pattern.constantWidthSidesLabel",
                        FieldBinding<std::int64_t>(&ConstantWidthConfig::sidesIndex), {0, 4},
                        RecordFunction<std::string>(
                            [](const ConstantWidthConfig& config) { return sidesText(config.sidesIndex); })),
        rows::doubleSlider("Inspector.Pattern.constantWidthSmoothingLabel",
                           FieldBinding<double>(&ConstantWidthConfig::smoothing), {0, 1}, {2})
            .visibleWhen(RecordFunction<bool>(
                [](const ConstantWidthConfig& config) { return config.type != ConstantWidthType::reuleaux; })),
        rows::intSlider("Inspector.Pattern.iterationsLabel",
                        FieldBinding<std::int64_t>(&ConstantWidthConfig::iterations),
                        {1, static_cast<int>(ConstantWidthConfig::kMaxIterations)}),
        rows::doubleSlider("Inspector.Pattern.decayLabel", FieldBinding<double>(&ConstantWidthConfig::decay), {0.5, 1},
                           {2})
            .visibleWhen(
                RecordFunction<bool>([](const ConstantWidthConfig& config) { return config.iterations >= 2; })),
    };
}

}  // namespace penloom
