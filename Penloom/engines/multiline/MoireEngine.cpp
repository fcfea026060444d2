#include "Penloom/engines/multiline/MoireEngine.h"

#include "Penloom/engines/FinitePath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace penloom {
namespace {

using platform::Point;

/// One copy of the pattern: its turn and its centre.
struct Copy {
    double angle;  ///< Radians.
    Point center;
    double reach;  ///< Half the rectangle's diagonal plus the copy's shift: far enough to cross the rectangle.
};

class MoireDrawing {
public:
    MoireDrawing(const MoireParameters& parameters, int count, const platform::CancellationToken& cancellation)
        : parameters_(parameters), count_(count), cancellation_(cancellation) {}

    void draw(const Copy& copy) {
        switch (parameters_.patternType) {
        case MoirePatternType::lines:
            return drawLines(copy, copy.angle);
        case MoirePatternType::circles:
            return drawCircles(copy);
        case MoirePatternType::radial:
            return drawSpokes(copy);
        case MoirePatternType::grid:
            drawLines(copy, copy.angle);
            return drawLines(copy, copy.angle + std::numbers::pi / 2);
        }
    }

    [[nodiscard]] platform::Path take() { return std::move(path_); }

private:
    /// Parallel lines across the normal at `angle`, the family centred on the copy's centre.
    void drawLines(const Copy& copy, double angle) {
        const double n = count_;
        const double d = parameters_.spacing;
        const Point normal{std::cos(angle), std::sin(angle)};
        const Point along = Point{-normal.y, normal.x} * copy.reach;
        for (int i = 0; i < count_ && !cancellation_.isCancelled(); ++i) {
            const Point foot = copy.center + normal * (-n * d / 2 + d * (i + 0.5));
            path_.moveTo(foot + along);
            path_.lineTo(foot - along);
        }
    }

    /// Circles of radius |spacing| · k (a negative spacing draws the same circles) until one would lie wholly outside the copy's reach.
    void drawCircles(const Copy& copy) {
        const double step = std::abs(parameters_.spacing);
        if (!(step > 0))
            return;
        for (int k = 1; k <= count_ && !cancellation_.isCancelled(); ++k) {
            const double radius = step * k;
            if (radius > 1.5 * copy.reach)
                break;
            path_.addEllipse({copy.center.x - radius, copy.center.y - radius, 2 * radius, 2 * radius});
        }
    }

    void drawSpokes(const Copy& copy) {
        for (int i = 0; i < count_ && !cancellation_.isCancelled(); ++i) {
            const double alpha = copy.angle + 2 * std::numbers::pi * i / count_;
            path_.moveTo(copy.center);
            path_.lineTo(copy.center + Point{std::cos(alpha), std::sin(alpha)} * copy.reach);
        }
    }

    const MoireParameters& parameters_;
    int count_;
    const platform::CancellationToken& cancellation_;
    platform::Path path_;
};

}  // namespace

platform::Path MoireEngine::generatePath(const platform::Rect& rect,
                                         const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || lineCount <= 0)
        return {};
    const double halfDiagonal = std::hypot(rect.width / 2, rect.height / 2);
    const Point middle = rect.center();
    MoireDrawing drawing(*this, std::min(lineCount, kMaxLineCount), cancellation);
    drawing.draw({0, middle, halfDiagonal});
    // Copy 2 reaches as far past the rectangle as it is shifted, so that its lines still cross all of it; its
    // centre moves by the offset along x only, whatever the turn, so that it does not jump as the turn leaves 0.
    drawing.draw({rotation * std::numbers::pi / 180, middle + Point{offset, 0}, halfDiagonal + std::abs(offset)});
    if (cancellation.isCancelled())
        return {};
    return finiteOrEmpty(drawing.take());
}

}  // namespace penloom
