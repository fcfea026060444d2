#pragma once

#include "platform/base/ClosedRange.h"
#include "platform/base/EnumNames.h"

#include <cstdint>
#include <optional>

namespace penloom {

/// The scalar field whose contours are drawn.
enum class ContourFieldSource { perlin, ridgedPerlin, warpedPerlin, metaballs, waves, distancePoints };
constexpr auto caseNames(ContourFieldSource) {
    return platform::nameTable("perlin", "ridgedPerlin", "warpedPerlin", "metaballs", "waves", "distancePoints");
}

/// How the levels are spread between the field's lowest and highest sample.
enum class ContourLevelDistribution { linear, quantile };
constexpr auto caseNames(ContourLevelDistribution) {
    return platform::nameTable("linear", "quantile");
}

/// What a contour-field configuration stores and its engine draws.
struct ContourFieldParameters {
    ContourFieldSource source = ContourFieldSource::perlin;
    double perlinFrequency = 3;  ///< Cycles across the unit square that the field is stretched over.
    int perlinOctaves = 4;       ///< Taken as 1 … 8.
    double perlinPersistence = 0.5;
    double waveFrequency = 3;
    int pointCount = 8;  ///< Blobs or points; below 1 counts as 1.
    int levelCount = 16;
    ContourLevelDistribution levelDistribution = ContourLevelDistribution::linear;
    int gridResolution = 160;  ///< Cells along the rectangle's longer side.
    double minPolylineLengthMM = 2;
    double simplifyToleranceMM = 0.1;
    std::int64_t seed = 0;
    /// Zero-based indices of the levels drawn; all when absent.
    std::optional<platform::ClosedRange<std::int64_t>> levelIndexRange;

    bool operator==(const ContourFieldParameters&) const = default;
};

}  // namespace penloom
