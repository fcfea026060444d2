/*
 * Places pack doodles in a centred grid, scaling each to its cell and then mirroring, turning and
 * shifting it. One generator supplies the draws of every cell in row order, while a separate
 * dealer with its own generator decides which of the drawn cells belong to this layer. Layers that
 * share the parameters and pack and differ only in residue therefore deal the same sequence. Grid
 * limits are checked before any drawing, and cancellation inside the loop returns the cells
 * finished so far.
 */
#include "Penloom/engines/doodles/DoodlesEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/elements/ElementShape.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <cmath>

namespace penloom {

using platform::Path;
using platform::Point;
using platform::Rect;

namespace {

constexpr double kDoodleJitter = 0.15;  ///< The largest shift of a doodle, in cells.

/// Deals the drawn cells to the classes of a split, in turn or at random.
class ClassDealer {
public:
    explicit ClassDealer(const DoodlesParameters& parameters)
        : count_(parameters.splitClassCount.value_or(0)), residue_(parameters.splitResidue),
          dealsAtRandom_(parameters.splitRandomSeed.has_value()), random_(parameters.splitRandomSeed.value_or(0)) {}

    /// Whether the next drawn cell belongs to the class that this engine draws.
    bool nextIsDrawn() {
        if (count_ < 2)
            return true;
        // With 3 classes dealt in turn, residue 1 shows drawn cells 1, 4, 7 and so on, counted
        // from 0. A residue outside 0 to count - 1 matches no cell.
        const std::int64_t dealt = dealsAtRandom_ ? random_.nextInt(count_) : dealtCount_ % count_;
        ++dealtCount_;
        return dealt == residue_;
    }

private:
    std::int64_t count_;
    std::int64_t residue_;
    bool dealsAtRandom_;
    SeededGenerator random_;
    std::int64_t dealtCount_ = 0;
};

std::size_t largestPointCount(const std::vector<DoodleShape>& doodles) {
    std::size_t largest = 0;
    for (const DoodleShape& doodle : doodles) {
        std::size_t points = 0;
        for (const auto& stroke : doodle.strokes)
            points += stroke.size();
        largest = std::max(largest, points);
    }
    return largest;
}

}  // namespace

Path DoodlesEngine::generatePath(const Rect& rect, const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || columns < 1 || rows < 1 || !doodles || doodles->empty())
        return {};
    // The product is taken in double because two large ints could overflow; once it passes the
    // limit, the int cell index in the loop fits too.
    const double cells = static_cast<double>(columns) * rows;
    if (cells > kMaxElementCount || cells * static_cast<double>(largestPointCount(*doodles)) > kMaxPointCount)
        return {};
    const double share = std::max(1 - gap, 0.05);
    // The 1.2 is the value of u * 1.7 - 0.5 at u = 1 in the size factor below, so the two must
    // change together.
    const double largestScale = sizeVariation * 1.2 + 1;
    const double maxTurn = std::max(angle, 0.0) * platform::kPi / 180;
    // A square turned by t spans cos t + sin t times its side. Half of that plus the jitter, less
    // the half cell available, is how far a doodle may stick out of the grid. The defaults give
    // about 0.32 cells, so a 6-column grid is fitted as if it were 6.63 cells wide.
    const double overhang =
        std::max(share * largestScale * (std::cos(maxTurn) + std::sin(maxTurn)) * 0.5 + kDoodleJitter - 0.5, 0.0);
    const double cell = std::min(rect.width / (2 * overhang + columns), rect.height / (2 * overhang + rows));
    const Point origin{rect.midX() + cell * columns * -0.5, rect.midY() + cell * rows * -0.5};

    Path path;
    SeededGenerator random(seed);
    ClassDealer classes(*this);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            if ((r * columns + c) % kElementsPerCancellationCheck == 0 && cancellation.isCancelled())
                return finiteOrEmpty(std::move(path));
            // Every cell takes its seven draws, drawn or not, so that neither the density nor a split changes what
            // another cell receives.
            const double q = random.nextDouble(0, 1);
            const double jx = random.nextDoubleInClosed(-1, 1);
            const double jy = random.nextDoubleInClosed(-1, 1);
            const double u = random.nextDoubleInClosed(0, 1);
            const bool flip = random.nextBool();
            const double a = random.nextDoubleInClosed(-1, 1);
            const std::size_t k = random.nextInt(doodles->size());
            // The density test must come first: its short circuit keeps empty cells from being
            // dealt, so turns are counted over drawn cells only.
            if (density <= q || !classes.nextIsDrawn())
                continue;
            const DoodleShape& doodle = (*doodles)[k];
            const double side = std::max(doodle.bounds.width, doodle.bounds.height);
            // A doodle whose points all coincide has no size to scale by. It has already used its
            // turn in the deal, which stays the same for every class.
            if (!(side > 0))
                continue;
            const double turn = maxTurn * a;
            const double cosine = std::cos(turn);
            const double sine = std::sin(turn);
            const Point middle = doodle.bounds.center();
            // Dividing by the longer side makes the doodle fill its share of the cell at scale 1.
            // A sizeVariation of 0.3 gives scales from 0.85 to 1.36, and the floor of 0.05 keeps a
            // large variation from reaching zero or a negative size, which would turn the doodle
            // over.
            const double factor = share * cell * std::max(sizeVariation * (u * 1.7 - 0.5) + 1, 0.05) / side;
            const Point center{origin.x + cell * (c + 0.5) + cell * (kDoodleJitter * jx),
                               origin.y + cell * (r + 0.5) + cell * (kDoodleJitter * jy)};
            for (const auto& stroke : doodle.strokes)
                for (std::size_t i = 0; i < stroke.size(); ++i) {
                    double mx = factor * (stroke[i].x - middle.x);
                    if (flip)
                        mx = -mx;  // A mirror about the vertical axis, before the turn.
                    const double my = factor * (stroke[i].y - middle.y);
                    const Point p{center.x + cosine * mx - sine * my, center.y + sine * mx + cosine * my};
                    if (i == 0)
                        path.moveTo(p);
                    else
                        path.lineTo(p);
                }
        }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
