#include "Penloom/engines/multiline/RidgelineHorizon.h"

#include <cmath>

namespace penloom {
using platform::Point;

std::vector<std::vector<Point>> clipAgainstHorizon(std::span<const Point> row, std::vector<double>& horizon) {
    const std::size_t n = row.size();
    std::vector<std::vector<Point>> pieces;
    if (n < 2 || horizon.size() != n)
        return pieces;
    std::vector<Point> piece;
    const auto finishPiece = [&] {
        if (piece.size() >= 2)
            pieces.push_back(std::move(piece));
        piece.clear();
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Point p0 = row[i];
        const Point p1 = row[i + 1];
        const double d0 = p0.y - horizon[i];
        const double d1 = p1.y - horizon[i + 1];
        const auto crossing = [&] {
            // A horizon that is +∞ at one end only would make t NaN; the middle stands in for it.
            const double ratio = std::abs(d0 - d1) > 1e-9 ? d0 / (d0 - d1) : 0.5;
            const double t = std::isfinite(ratio) ? ratio : 0.5;
            return Point{p0.x + (p1.x - p0.x) * t, p0.y + (p1.y - p0.y) * t};
        };
        const bool visible0 = d0 <= 0;
        const bool visible1 = d1 <= 0;
        if (visible0 && visible1) {
            if (piece.empty())
                piece.push_back(p0);
            piece.push_back(p1);
        } else if (visible0) {
            if (piece.empty())
                piece.push_back(p0);
            piece.push_back(crossing());
            finishPiece();
        } else if (visible1) {
            const Point start = crossing();
            finishPiece();
            piece = {start, p1};
        } else {
            finishPiece();
        }
    }
    finishPiece();
    for (std::size_t i = 0; i < n; ++i)
        if (row[i].y < horizon[i])
            horizon[i] = row[i].y;
    return pieces;
}

}  // namespace penloom
