/*
 * Compares perlinValuesAlongRow, which fills one row of samples at a fixed y, with
 * ScalarField::value called point by point, and demands the same bits rather than close values.
 * Rows, fields and both register modes are crossed, so a failure names its combination through the
 * trace. The register mode is shared state outside the fields, so the first test sets it back to
 * wide when it ends.
 */
#include "Penloom/engines/fields/PerlinLanes.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace penloom {
namespace {

TEST(PerlinLanesTest, RowsGiveEachFieldsValuesBitForBit) {
    // Rows as the contour grid samples them, and coordinates that the lanes leave to the scalar noise: not finite,
    // cells beyond 32 bits in one lane only, lattice points and negative cells.
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Runs from 0 to exactly 1 in 162 samples, so groups of four would leave two over.
    const std::vector<double> grid = [] {
        std::vector<double> xs;
        for (int i = 0; i <= 161; ++i)
            xs.push_back(double(i) / 161.0);
        return xs;
    }();
    const struct {
        const char* name;
        std::vector<double> xs;
        double y;
    } rows[] = {
        {"grid row", grid, 37.0 / 113.0},
        {"grid top", grid, 0},
        {"negative and whole", {-3.75, -1, -0.5, 0, 1, 2.5, 255.5, 256, 257.25}, -7.5},
        {"not finite", {0.25, kInfinity, 0.5, std::nan(""), -kInfinity, 0.75, 0.1, 0.2}, 0.3},
        {"far cells", {0.25, 3e9, 0.5, -5e9, 1e300, 0.75, 0x1p62, -0x1p31}, 0.3},
        {"far row", {0.1, 0.2, 0.3, 0.4, 0.5}, 4e9},
    };
    const PerlinField perlin{12, 6, 0.5, ImprovedPerlin(6)};
    const ScalarField fields[] = {
        perlin,
        PerlinField{0.37, 3, 0.9, ImprovedPerlin(-11)},
        PerlinField{2, 0, 0.5, ImprovedPerlin(1)},  // no octaves: zero
        RidgedPerlinField{perlin},
        WarpedPerlinField{perlin, PerlinField{6, 2, 0.5, ImprovedPerlin(1007)},
                          PerlinField{6, 2, 0.5, ImprovedPerlin(2009)}, 0.3},
    };
    for (const bool wide : {true, false}) {
        setPerlinLanesUseWideRegisters(wide);
        for (std::size_t f = 0; f < std::size(fields); ++f)
            for (const auto& row : rows) {
                SCOPED_TRACE(testing::Message() << (wide ? "wide registers" : "one at a time") << ", field " << f
                                                << ", " << row.name);
                // The -1 fill makes an entry that was not written stand out in the comparison
                // below.
                std::vector<double> values(row.xs.size(), -1);
                ASSERT_TRUE(perlinValuesAlongRow(fields[f].variant(), row.xs, row.y, values));
                for (std::size_t i = 0; i < row.xs.size(); ++i)
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(values[i]),
                              std::bit_cast<std::uint64_t>(fields[f].value(row.xs[i], row.y)))
                        << "at " << row.xs[i];
            }
    }
    setPerlinLanesUseWideRegisters(true);
}

TEST(PerlinLanesTest, OtherFieldsAreLeftToTheCaller) {
    const ScalarField field = WavesField{WavesField::makeWaves(3, 2)};
    std::vector<double> values(4, -1);
    EXPECT_FALSE(perlinValuesAlongRow(field.variant(), std::vector<double>{0, 0.25, 0.5, 0.75}, 0.5, values));
    // A refused field must leave the output as it was, so the caller can fill it another way.
    EXPECT_EQ(values, std::vector<double>(4, -1));
}

}  // namespace
}  // namespace penloom
