#pragma once

#include "platform/base/EnumNames.h"

namespace penloom {

/// How an engine places its seed points.
enum class SeedDistribution { random, halton };
constexpr auto caseNames(SeedDistribution) {
    return platform::nameTable("random", "halton");
}

}  // namespace penloom
