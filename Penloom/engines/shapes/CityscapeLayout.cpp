/*
 * Places the buildings by one scan over the grid, row by row, and settles each one's footprint,
 * height, roof and door by weighted draws. A free cell starts its own generator from cellSeed, so
 * the number of draws one cell makes does not shift the draws of another. Cells still affect each
 * other through Occupancy: a block placed earlier can take cells that a later one would need. The
 * sequence of draws within a cell is part of the result; adding, removing or moving one changes
 * the cities that existing seeds give.
 */
#include "Penloom/engines/shapes/CityscapeLayout.h"

#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/shapes/WeightedPick.h"

namespace penloom {
namespace {

// For a rectangle the size is left at its default and not read; chooseFootprint settles the
// orientation by a coin.
struct Candidate {
    enum class Kind : std::uint8_t { fixed, rectangle } kind = Kind::fixed;
    CityscapeFootprint size;
};

class Occupancy {
public:
    explicit Occupancy(std::int64_t n) : n_(n), cells_(static_cast<std::size_t>(n * n), false) {}

    [[nodiscard]] bool isOccupied(std::int64_t i, std::int64_t j) const { return cells_[index(i, j)]; }
    void occupy(std::int64_t i, std::int64_t j) { cells_[index(i, j)] = true; }

    /// Whether a block of `size` fits with its first cell at (i, j): inside the grid and on free cells only.
    [[nodiscard]] bool fits(std::int64_t i, std::int64_t j, CityscapeFootprint size) const {
        // The bounds are tested before the cell is looked up, because index would turn a column
        // past the end into a cell of the next row: with n = 10, (0, 10) and (1, 0) both give 10.
        for (std::int64_t r = 0; r < size.cellsX; ++r)
            for (std::int64_t c = 0; c < size.cellsZ; ++c)
                if (i + r >= n_ || j + c >= n_ || isOccupied(i + r, j + c))
                    return false;
        return true;
    }

    void occupy(std::int64_t i, std::int64_t j, CityscapeFootprint size) {
        for (std::int64_t r = 0; r < size.cellsX; ++r)
            for (std::int64_t c = 0; c < size.cellsZ; ++c)
                occupy(i + r, j + c);
    }

private:
    [[nodiscard]] std::size_t index(std::int64_t i, std::int64_t j) const { return static_cast<std::size_t>(i * n_ + j); }

    std::int64_t n_;
    std::vector<bool> cells_;
};

Candidate pickCandidate(const CityscapeFootprintMix& mix, SeededGenerator& generator) {
    using enum Candidate::Kind;
    return weightedPick<Candidate>({{{fixed, {1, 1}}, mix.oneByOne},
                                    {{rectangle, {}}, mix.twoByOne},
                                    {{fixed, {2, 2}}, mix.twoByTwo},
                                    {{fixed, {3, 3}}, mix.threeByThree}},
                                   generator)
        .value_or(Candidate{fixed, {1, 1}});
}

// Expects (i, j) to be free, which is why the 1 × 1 fallback needs no further test. A block that
// does not fit is not drawn again: a 3 × 3 at (8, 8) of a 10 × 10 grid becomes one cell if
// oneByOne is above 0, and otherwise nothing. A rectangle tries both orientations first. With a 2
// × 2 at (0, 1), cell (1, 0) cannot take {1, 2}, since (1, 1) is taken, but can take {2, 1} if (2,
// 0) is free.
std::optional<CityscapeFootprint> chooseFootprint(std::int64_t i, std::int64_t j, const Occupancy& occupied,
                                                  const CityscapeFootprintMix& mix, SeededGenerator& generator) {
    const Candidate candidate = pickCandidate(mix, generator);
    if (candidate.kind == Candidate::Kind::fixed) {
        if (occupied.fits(i, j, candidate.size))
            return candidate.size;
    } else {
        // A coin with bit 17 set tries one row by two columns first.
        const bool rowsFirst = generator.nextBool();
        const CityscapeFootprint first = rowsFirst ? CityscapeFootprint{2, 1} : CityscapeFootprint{1, 2};
        const CityscapeFootprint second = rowsFirst ? CityscapeFootprint{1, 2} : CityscapeFootprint{2, 1};
        if (occupied.fits(i, j, first))
            return first;
        if (occupied.fits(i, j, second))
            return second;
    }
    if (mix.oneByOne > 0)
        return CityscapeFootprint{1, 1};
    return std::nullopt;
}

// On an oblong footprint the ridge follows the longer side, while a shed's high edge follows the
// shorter one: {2, 1} gives gabledX, hippedX or shedZ. Only a square gabled, shed or hipped roof
// uses up a coin, so the door draws that follow depend on the footprint too.
BuildingRoof resolvedRoof(CityscapeRoofStyle style, CityscapeFootprint size, SeededGenerator& generator) {
    const bool longerX = size.cellsX > size.cellsZ;
    const bool square = size.cellsX == size.cellsZ;
    switch (style) {
        case CityscapeRoofStyle::flat: return BuildingRoof::flat;
        case CityscapeRoofStyle::pyramid: return BuildingRoof::pyramid;
        // On a square footprint a coin decides: bit 17 set gives gabledX, shedX and hippedZ.
        case CityscapeRoofStyle::gabled:
            if (square)
                return generator.nextBool() ? BuildingRoof::gabledZ : BuildingRoof::gabledX;
            return longerX ? BuildingRoof::gabledX : BuildingRoof::gabledZ;
        case CityscapeRoofStyle::shed:
            if (square)
                return generator.nextBool() ? BuildingRoof::shedZ : BuildingRoof::shedX;
            return longerX ? BuildingRoof::shedZ : BuildingRoof::shedX;
        case CityscapeRoofStyle::hipped:
            if (square)
                return generator.nextBool() ? BuildingRoof::hippedX : BuildingRoof::hippedZ;
            return longerX ? BuildingRoof::hippedX : BuildingRoof::hippedZ;
    }
    return BuildingRoof::flat;
}

}  // namespace

std::int64_t CityscapeLayout::cellSeed(std::int64_t seed, std::int64_t row, std::int64_t column) noexcept {
    const auto diagonal = static_cast<std::uint64_t>(row + column);
    // The triangular number plus the column numbers the cells without repeats: (0, 0), (1, 0), (0,
    // 1), (2, 0) and (1, 1) give 0 to 4. On a 60 × 60 grid the largest is 7021 + 59 = 7080, far
    // below 1000003, so neighbouring seeds share no cell seed. Seed 42 at row 1, column 2 gives
    // 42000126 + 2 + 6 = 42000134. The arithmetic is unsigned because signed overflow would be
    // undefined.
    const std::uint64_t triangle = diagonal * (diagonal + 1) / 2;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(seed) * 1000003 + static_cast<std::uint64_t>(column) +
                                     triangle);
}

std::vector<CityscapeBuilding> CityscapeLayout::buildings() const {
    const std::int64_t n = gridSize;
    std::vector<CityscapeBuilding> result;
    if (n < 1)
        return result;
    result.reserve(static_cast<std::size_t>(n * n));
    Occupancy occupied(n);
    for (std::int64_t i = 0; i < n; ++i) {
        for (std::int64_t j = 0; j < n; ++j) {
            if (occupied.isOccupied(i, j))
                continue;
            const std::int64_t seedOfCell = cellSeed(seed, i, j);
            SeededGenerator generator(seedOfCell);
            if (generator.nextDouble(0, 1) < skipProbability) {
                occupied.occupy(i, j);
                continue;
            }
            const auto footprint = chooseFootprint(i, j, occupied, footprintMix, generator);
            if (!footprint) {
                occupied.occupy(i, j);
                continue;
            }
            occupied.occupy(i, j, *footprint);
            // The upper end is exclusive, hence the + 1: heights 1 to 5 are drawn as nextInt(1,
            // 6).
            const std::int64_t floors = generator.nextInt(minHeight, maxHeight + 1);
            using enum CityscapeRoofStyle;
            const CityscapeRoofStyle style = weightedPick<CityscapeRoofStyle>({{flat, roofMix.flat},
                                                                              {gabled, roofMix.gabled},
                                                                              {hipped, roofMix.hipped},
                                                                              {pyramid, roofMix.pyramid},
                                                                              {shed, roofMix.shed}},
                                                                             generator)
                                                 .value_or(flat);
            CityscapeBuilding building;
            building.originX = static_cast<double>(i);
            building.originZ = static_cast<double>(j);
            building.footprint = *footprint;
            building.height = static_cast<double>(floors);
            building.roof = resolvedRoof(style, *footprint, generator);
            building.cellSeed = seedOfCell;
            building.spacing = spacing;
            // Tests whether a kind was picked, not which one: a single door is an optional that
            // holds false. Without a pick, the position and wall are not drawn either.
            if (const auto isDouble =
                    weightedPick<bool>({{false, doorMix.single}, {true, doorMix.doubleDoor}}, generator)) {
                using enum CityscapeDoorPosition;
                const CityscapeDoorPosition position =
                    weightedPick<CityscapeDoorPosition>(
                        {{left, doorMix.left}, {center, doorMix.center}, {right, doorMix.right}}, generator)
                        .value_or(center);
                const bool onFrontWall = generator.nextBool();
                building.door = CityscapeDoor{position, *isDouble, onFrontWall};
            }
            result.push_back(building);
        }
    }
    return result;
}

}  // namespace penloom
