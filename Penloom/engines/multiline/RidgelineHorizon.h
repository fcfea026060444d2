#pragma once

#include "platform/graphics/Point.h"

#include <span>
#include <vector>

namespace penloom {

/// The runs of a row that are not hidden behind `horizon`, in order along the row, each of at least 2 points; then
/// lowers the horizon to the row. `horizon` holds the smallest y drawn so far at each sample (+∞ where nothing is);
/// a smaller y counts as higher, and a point on the horizon is visible. Nothing for fewer than 2 points or a horizon
/// of another length, which is then left as it is.
[[nodiscard]] std::vector<std::vector<platform::Point>> clipAgainstHorizon(std::span<const platform::Point> row,
                                                                           std::vector<double>& horizon);

}  // namespace penloom
