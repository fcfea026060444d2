#include "Penloom/inspector/model/HaltonSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/patterns/points/HaltonConfig.h"

namespace penloom {
namespace {

using Config = HaltonConfig;

constexpr platform::ClosedRange<int> kBaseRange{Config::kPrimeBases.front(), Config::kPrimeBases.back()};

[[nodiscard]] FieldBinding<std::int64_t> primeBase(int HaltonParameters::*field) {
    return FieldBinding<std::int64_t>(
        [field](const Config& config) { return std::int64_t{config.*field}; },
        [field](Config& config, std::int64_t value) { config.*field = Config::nearestPrimeBase(value); });
}

}  // namespace

ParameterDescriptors HaltonSectionRows::rows(const PatternConfig&) {
    return {
        rows::intSlider("Inspector.Pattern.countLabel", FieldBinding<std::int64_t>::of<Config>(&Config::count),
                        {10, 2000}),
        rows::intSlider("Inspector.Pattern.haltonBaseXLabel", primeBase(&HaltonParameters::baseX), kBaseRange),
        rows::intSlider("Inspector.Pattern.haltonBaseYLabel", primeBase(&HaltonParameters::baseY), kBaseRange),
    };
}

}  // namespace penloom
