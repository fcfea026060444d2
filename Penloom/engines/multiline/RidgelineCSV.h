#pragma once

#include "platform/base/Error.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace penloom {

/// Rows of heights; row 0 is the back row. After reading, every row has the same length.
using HeightGrid = std::vector<std::vector<double>>;

/// Why a CSV file gave no height grid. `what()` has the detail; the interface picks its message by `kind()`.
class RidgelineCSVParseError : public platform::Error {
public:
    enum class Kind {
        emptyFile,          ///< No line, or a header line alone.
        notUTF8,            ///< The bytes are not UTF-8.
        inconsistentShape,  ///< Rows of numbers of different lengths.
        noNumericData,      ///< No line holds a number.
        tooLarge,           ///< More bytes or cells than a drawing takes.
        singleValueRows,    ///< Rows of one value each: a ridge line needs two.
    };

    explicit RidgelineCSVParseError(Kind kind);

    [[nodiscard]] Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

/// The largest CSV file read, in bytes.
inline constexpr std::size_t kMaxRidgelineCSVBytes = 16 << 20;
/// The most cells a height grid read from a file may have.
inline constexpr std::size_t kMaxRidgelineCells = 1'000'000;

/// Reads a table of heights, either one row per line or one cell per line as coordinate, coordinate, height, and
/// scales its values to 0 … 1. Lines end at LF, CR LF or CR; a first line is a header when one of its fields is not a
/// number. Every row of the grid has at least two values. Throws `RidgelineCSVParseError`.
[[nodiscard]] HeightGrid parseRidgelineCSV(std::string_view bytes);

/// `grid` with its values moved and scaled to 0 … 1; unchanged when all values are equal or there are none.
[[nodiscard]] HeightGrid normalizedHeightGrid(HeightGrid grid);

}  // namespace penloom
