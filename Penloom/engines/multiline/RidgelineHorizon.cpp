/*
 * Splits a row into the stretches that lie on or above a running horizon, then lowers the horizon
 * to that row. Each call builds on the horizon the previous ones left, so rows go in from front to
 * back.
 */
#include "Penloom/engines/multiline/RidgelineHorizon.h"

#include <cmath>

namespace penloom {
using platform::Point;

std::vector<std::vector<Point>> clipAgainstHorizon(std::span<const Point> row, std::vector<double>& horizon) {
    const std::size_t n = row.size();
    std::vector<std::vector<Point>> runs;
    if (n < 2 || horizon.size() != n)
        return runs;
    std::vector<Point> run;
    const auto finishRun = [&] {
        if (run.size() >= 2)
            runs.push_back(std::move(run));
        run.clear();
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Point p0 = row[i];
        const Point p1 = row[i + 1];
        const double d0 = p0.y - horizon[i];
        const double d1 = p1.y - horizon[i + 1];
        // Row and horizon are both straight between samples, so they cross where the difference
        // reaches 0: d0 = -1 and d1 = 3 give t = 0.25.
        const auto crossing = [&] {
            // A horizon that is +∞ at one end only would make t NaN; the middle stands in for it.
            const double ratio = std::abs(d0 - d1) > 1e-9 ? d0 / (d0 - d1) : 0.5;
            const double t = std::isfinite(ratio) ? ratio : 0.5;
            return Point{p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t};
        };
        const bool visible0 = d0 <= 0;
        const bool visible1 = d1 <= 0;
        if (visible0 && visible1) {
            if (run.empty())
                run.push_back(p0);
            run.push_back(p1);
        } else if (visible0) {
            if (run.empty())
                run.push_back(p0);
            run.push_back(crossing());
            finishRun();
        } else if (visible1) {
            const Point start = crossing();
            finishRun();
            run = {start, p1};
        } else {
            finishRun();
        }
    }
    finishRun();
    // Waits until all segments are cut, as each inner sample is compared twice, ending one segment
    // and starting the next.
    for (std::size_t i = 0; i < n; ++i)
        if (row[i].y < horizon[i])
            horizon[i] = row[i].y;
    return runs;
}

}  // namespace penloom
