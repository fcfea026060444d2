/*
 * Builds the Halton section's rows and ties each to a field of the configuration. Both bases share
 * one binding helper, which snaps values on write but reads them unchanged.
 */
#include "Penloom/inspector/model/HaltonSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/patterns/points/HaltonConfig.h"

namespace penloom {
namespace {

// Taking the ends this way relies on kPrimeBases being in ascending order.
constexpr platform::ClosedRange<int> kBaseRange{HaltonConfig::kPrimeBases.front(), HaltonConfig::kPrimeBases.back()};

// The member pointer is captured by value, so the binding stays valid after this call returns.
[[nodiscard]] FieldBinding<std::int64_t> primeBase(int HaltonParameters::*field) {
    return FieldBinding<std::int64_t>(
        [field](const HaltonConfig& config) { return std::int64_t{config.*field}; },
        [field](HaltonConfig& config, std::int64_t value) { config.*field = HaltonConfig::nearestPrimeBase(value); });
}

}  // namespace

ParameterDescriptors HaltonSectionRows::rows(const PatternConfig&) {
    return {
        rows::intSlider("Inspector.Pattern.countLabel",
                        FieldBinding<std::int64_t>::of<HaltonConfig>(&HaltonConfig::count), {10, 2000}),
        rows::intSlider("Inspector.Pattern.haltonBaseXLabel", primeBase(&HaltonParameters::baseX), kBaseRange),
        rows::intSlider("Inspector.Pattern.haltonBaseYLabel", primeBase(&HaltonParameters::baseY), kBaseRange),
    };
}

}  // namespace penloom
