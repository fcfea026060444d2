#include "Penloom/styles/fills/HatchFill.h"

#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/geometry/Polyline.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/styles/Marks.h"
#include "Penloom/styles/fills/EdgeSweep.h"
#include "Penloom/styles/fills/FillShapes.h"
#include "Penloom/styles/fills/ParameterSeed.h"
#include "platform/graphics/Angle.h"

namespace penloom {

using platform::AffineTransform;
using platform::CancellationToken;
using platform::Path;
using platform::Point;
using platform::Rect;

namespace {

/// What the directions of a hatch have in common.
struct HatchSettings {
    double spacing;  ///< In points.
    double jitter;
    double boundaryInset;
    bool wholePath;
    std::uint64_t seed;
    std::size_t maxMarks = kMaxMarks;  ///< Strokes of one direction at most.
};

/// A hatch line in the turned frame, where it is horizontal.
struct HatchLine {
    double y;
    std::vector<LineInterval> intervals;
};

double medianIntervalLength(std::span<const HatchLine> lines) {
    std::vector<double> lengths;
    for (const HatchLine& line : lines)
        for (const LineInterval& interval : line.intervals)
            lengths.push_back(interval.upper - interval.lower);
    if (lengths.empty())
        return 0;
    const auto median = lengths.begin() + std::ssize(lengths) / 2;
    std::ranges::nth_element(lengths, median);
    return *median;
}

/// Draws sets of parallel lines, all jittered from one random stream.
class Hatcher {
public:
    Hatcher(const HatchSettings& settings, const CancellationToken& cancellation, const StrokeSink* sink)
        : settings_(settings), cancellation_(cancellation), sink_(sink), generator_(settings.seed) {}

    void addDirection(std::vector<Polygon> shapes, double degrees) {
        // The shapes are turned so that the lines run along the x axis, and the strokes are turned back.
        const double angle = platform::toRadians(degrees);
        const auto toHatchFrame = AffineTransform::rotation(-angle);
        for (Polygon& shape : shapes) {
            if (!settings_.wholePath)
                shape = shrunkByBoundaryInset(std::move(shape), settings_.boundaryInset);
            for (Point& vertex : shape)
                vertex = toHatchFrame.apply(vertex);
        }
        std::erase_if(shapes, [](const Polygon& shape) { return !std::ranges::all_of(shape, &Point::isFinite); });

        marks_ = 0;
        const auto toPage = AffineTransform::rotation(angle);
        if (settings_.wholePath) {
            draw(keptOffBoundary(linesAcross(shapes), shapes), toPage);
            return;
        }
        for (std::size_t i = 0; i < shapes.size() && !mustStop(); ++i)
            draw(linesAcross(std::span(shapes).subspan(i, 1)), toPage);
    }

    [[nodiscard]] Path take() && { return std::move(strokes_); }

private:
    [[nodiscard]] bool mustStop() const {
        return isTaken_ || marks_ >= settings_.maxMarks || cancellation_.isCancelled();
    }

    /// At most half a spacing either way, which keeps the lines in order.
    double nextJitter() {
        if (!(settings_.jitter > 0))
            return 0;
        const double reach = settings_.spacing * std::min(settings_.jitter, 1.0) / 2;
        return generator_.nextDoubleInClosed(-reach, reach);
    }

    std::vector<HatchLine> linesAcross(std::span<const Polygon> region) {
        Rect bounds = Rect::null();
        for (const Polygon& shape : region)
            bounds = bounds.united(boundingBox(shape));
        const double first = bounds.minY() + settings_.spacing / 2;

        EdgeSweep sweep(region);
        std::vector<HatchLine> lines;
        while (!mustStop()) {
            const double nominal = first + static_cast<double>(lines.size()) * settings_.spacing;
            if (!(nominal < bounds.maxY()))
                break;
            const double y = nominal + nextJitter();
            lines.push_back({y, sweep.inside(y)});
            // Empty lines count too, or shapes far apart would take for ever.
            marks_ += std::max<std::size_t>(lines.back().intervals.size(), 1);
        }
        return lines;
    }

    [[nodiscard]] std::vector<HatchLine> keptOffBoundary(std::vector<HatchLine> lines,
                                                         std::span<const Polygon> region) const {
        const double bandWidth = clampedBoundaryInset(settings_.boundaryInset) * medianIntervalLength(lines) / 2;
        if (!(bandWidth > 0))
            return lines;
        EdgeSweep sweep(region, bandWidth);
        for (HatchLine& line : lines) {
            if (cancellation_.isCancelled())
                return {};
            line.intervals = subtractIntervals(sweep.boundaryBand(line.y), line.intervals);
        }
        return lines;
    }

    /// Where a line only grazes a corner or passes where the outline crosses itself, it is inside for next to nothing:
    /// what that draws on paper is for the fill to judge, where it knows how large its strokes land.
    void draw(std::span<const HatchLine> lines, const AffineTransform& toPage) {
        Path drawn;
        for (const HatchLine& line : lines)
            for (const LineInterval& interval : line.intervals)
                if (interval.upper > interval.lower)
                    addStroke(drawn, toPage.apply({interval.lower, line.y}), toPage.apply({interval.upper, line.y}));
        if (sink_)
            isTaken_ = isTaken_ || (!drawn.isEmpty() && (*sink_)(drawn));
        else
            strokes_.addPath(drawn);
    }

    HatchSettings settings_;
    const CancellationToken& cancellation_;
    const StrokeSink* sink_;
    bool isTaken_ = false;  ///< The sink has what it wanted.
    SeededGenerator generator_;
    std::size_t marks_ = 0;  ///< Strokes of the current direction.
    Path strokes_;
};

Path hatch(const Path& path, std::initializer_list<double> angles, const HatchSettings& settings,
           const CancellationToken& cancellation, const StrokeSink* sink) {
    if (!(settings.spacing > kMinMarkSpacing))
        return {};
    const std::vector<Polygon> shapes = closedPolylines(path);
    Hatcher hatcher(settings, cancellation, sink);
    for (const double angle : angles)
        hatcher.addDirection(shapes, angle);
    return std::move(hatcher).take();
}

}  // namespace

Path hatchFill(const Path& path, const FillParameters& parameters, bool wholePath,
               const CancellationToken& cancellation, std::size_t maxMarks, const StrokeSink* sink) {
    const HatchSettings settings{.spacing = pointsFromMillimeters(parameters.spacing),
                                 .jitter = 0,
                                 .boundaryInset = parameters.boundaryInset,
                                 .wholePath = wholePath,
                                 .seed = 0,
                                 .maxMarks = maxMarks};
    return hatch(path, {parameters.angle}, settings, cancellation, sink);
}

Path crosshatchFill(const Path& path, const CrosshatchParameters& parameters, bool wholePath,
                    const CancellationToken& cancellation, const StrokeSink* sink) {
    const auto& [angle, secondAngle, spacing, jitter, boundaryInset] = parameters;
    const HatchSettings settings{.spacing = pointsFromMillimeters(spacing),
                                 .jitter = jitter,
                                 .boundaryInset = boundaryInset,
                                 .wholePath = wholePath,
                                 .seed = parameterSeed({angle, secondAngle, spacing, jitter, boundaryInset})};
    return hatch(path, {angle, secondAngle}, settings, cancellation, sink);
}

}  // namespace penloom
