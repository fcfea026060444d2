#include "Penloom/engines/multiline/RidgelineCSV.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace penloom;

// A grid that is read is rectangular with rows of two values or more, within the cell limit, and scaled to 0 … 1
// unless all its values are equal.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    try {
        const HeightGrid grid = parseRidgelineCSV({data, size});
        if (grid.empty() || grid.front().size() < 2 || grid.size() * grid.front().size() > kMaxRidgelineCells)
            std::abort();
        bool scaled = false;
        for (const auto& row : grid) {
            if (row.size() != grid.front().size())
                std::abort();
            for (const double value : row) {
                if (!std::isfinite(value))
                    std::abort();
                scaled = scaled || value != grid.front().front();
            }
        }
        if (scaled && !std::ranges::all_of(grid, [](const auto& row) {
                return std::ranges::all_of(row, [](double v) { return v >= 0 && v <= 1; });
            }))
            std::abort();
    } catch (const RidgelineCSVParseError&) {
    }
    return 0;
}
