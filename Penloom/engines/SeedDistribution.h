#pragma once

#include "Penloom/foundation/LocalizedCaseName.h"

namespace penloom {

/// How an engine places its seed points.
enum class SeedDistribution { random, halton };
constexpr auto caseNames(SeedDistribution) {
    return platform::nameTable("random", "halton");
}
inline std::string displayName(SeedDistribution distribution) {
    return localizedCaseName("Pattern.SeedDistribution.", distribution);
}

}  // namespace penloom
