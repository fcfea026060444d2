/*
 * Turns the polygon into a frame whose u axis runs along the hatch direction and whose v axis
 * crosses it, measures its extent there, and turns one line per multiple of the spacing back to
 * page coordinates. Results are appended, so earlier entries stay.
 */
#include "Penloom/engines/shapes/HatchLines.h"

#include "platform/base/Conversion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace penloom {

void hatchLines(std::span<const platform::Point> polygon, double angle, double spacing, std::vector<Segment>& lines) {
    if (polygon.size() < 3 || !(spacing > 0.001) || !std::isfinite(spacing))
        return;
    const double theta = angle * std::numbers::pi / 180;
    if (!std::isfinite(theta))
        return;
    const double c = std::cos(theta);
    const double n = std::sin(theta);
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    double minU = kInfinity, maxU = -kInfinity, minV = kInfinity, maxV = -kInfinity;
    for (const platform::Point p : polygon) {
        const double u = p.x * c + p.y * n;
        const double v = p.y * c - p.x * n;
        minU = std::min(minU, u);
        maxU = std::max(maxU, u);
        minV = std::min(minV, v);
        maxV = std::max(maxV, v);
    }
    // Rounding inwards keeps the offsets within the polygon's band: v from 12 to 47 at spacing 10
    // gives k from 2 to 4.
    const auto k0 = platform::checkedCast<std::int64_t>(std::ceil(minV / spacing));
    const auto k1 = platform::checkedCast<std::int64_t>(std::floor(maxV / spacing));
    if (!k0 || !k1 || *k1 < *k0)
        return;
    for (std::int64_t k = *k0; k <= *k1; ++k) {
        const double o = spacing * static_cast<double>(k);
        lines.push_back({{c * minU - n * o, n * minU + c * o}, {c * maxU - n * o, n * maxU + c * o}});
    }
}

}  // namespace penloom
