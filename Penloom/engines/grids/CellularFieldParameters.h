#pragma once

#include "Penloom/engines/SeedDistribution.h"
#include "platform/base/ClosedRange.h"
#include "platform/base/EnumNames.h"

#include <cstdint>
#include <optional>

namespace penloom {

/// Cells around the seed points, or triangles between them.
enum class CellularFieldType { voronoi, delaunay };
constexpr auto caseNames(CellularFieldType) {
    return platform::nameTable("voronoi", "delaunay");
}

/// What a cellular-field configuration stores and its engine draws. Inset and corner radius are fractions of the
/// spacing unit √(width × height ÷ density), the side of a square of the mean cell area.
struct CellularFieldParameters {
    CellularFieldType type = CellularFieldType::voronoi;
    int density = 120;  ///< Seed points; fewer than 3 draw nothing.
    SeedDistribution distribution = SeedDistribution::random;
    int lloydIterations = 2;
    bool clipToBounds = true;  ///< Voronoi edges only: cut at the rectangle rather than dropped.
    std::int64_t seed = 0;
    double cellInset = 0;
    double cornerRadius = 0;  ///< A fraction of half the spacing unit.
    double edgeKeepProbability = 1;
    bool emitClosedCells = false;  ///< Every cell as its own closed outline; for fills. Never stored.
    /// When present, only the cells whose area rank (0 for the smallest, 1 for the largest) lies in it.
    std::optional<platform::ClosedRange<double>> cellAreaRange;

    bool operator==(const CellularFieldParameters&) const = default;
};

}  // namespace penloom
