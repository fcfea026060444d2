#include "Penloom/geometry/StrokeRasterizer.h"

#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/geometry/clipping/RectangleClipping.h"
#include "platform/base/Conversion.h"
#include "platform/system/TaskPool.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace penloom {
using namespace platform;
namespace {

/// Stroking takes far more than linear time in the size of a tangled path and cannot be interrupted, so paths go to
/// the bitmap in runs of this many points.
constexpr std::size_t kRunLength = 256;
/// Points closer than this many pixels to the one before add nothing to the picture.
constexpr double kSmallestStep = 0.5;
constexpr int kMaxCurveSteps = 1024;

StrokeStyle inPixels(StrokeStyle style, double scale) {
    style.width *= scale;
    for (double& dashLength : style.dash)
        dashLength *= scale;
    // A pattern finer than a pixel would be cut into countless dashes that nobody can see.
    if (std::ranges::all_of(style.dash, [](double dashLength) { return dashLength < kSmallestStep; }))
        style.dash.clear();
    return style;
}

/// Follows one path, in pixels, and strokes the stretches of it that can touch the bitmap.
class RunStroker {
public:
    RunStroker(BitmapContext& bitmap, StrokeStyle style)
        : bitmap_(bitmap), style_(std::move(style)),
          reach_(Rect{0, 0, static_cast<double>(bitmap.width()), static_cast<double>(bitmap.height())}.inset(
              -style_.width - 1, -style_.width - 1)) {}

    void moveTo(Point point) {
        finish();
        start_ = pen_ = point;
        second_.reset();
        travelled_ = 0;
    }

    void lineTo(Point point) {
        const Point step = point - pen_;
        if (dot(step, step) < kSmallestStep * kSmallestStep)
            skipped_ = point;
        else
            advanceTo(point);
    }

    void close() {
        advanceTo(start_);
        // Going over the first segment again turns the two ends into a corner.
        if (second_ && style_.dash.empty())
            advanceTo(*second_);
        moveTo(start_);
    }

    /// Draws what is left of the current subpath.
    void finish() {
        if (skipped_)
            advanceTo(*skipped_);
        strokeRun();
        run_.clear();
    }

private:
    void advanceTo(Point point) {
        const Segment segment{std::exchange(pen_, point), point};
        skipped_.reset();
        if (!second_)
            second_ = point;
        if (const auto inside = liesBeyondAnEdge(segment) ? std::nullopt : clipSegment(segment, reach_))
            append(*inside, segment);
        if (const double covered = style_.dash.empty() ? 0 : distance(segment.start, point); std::isfinite(covered))
            travelled_ += covered;
    }

    /// A quick test that spares most segments of a band's walk the clipping.
    [[nodiscard]] bool liesBeyondAnEdge(const Segment& segment) const {
        const auto [start, end] = segment;
        return (start.y < reach_.minY() && end.y < reach_.minY()) ||
               (start.y > reach_.maxY() && end.y > reach_.maxY()) ||
               (start.x < reach_.minX() && end.x < reach_.minX()) || (start.x > reach_.maxX() && end.x > reach_.maxX());
    }

    void append(const ClippedSegment& inside, const Segment& whole) {
        if (run_.empty() || run_.back() != inside.start) {
            strokeRun();
            run_.assign({inside.start});
            style_.dashPhase = travelled_ + distance(whole.start, inside.start);
        }
        run_.push_back(inside.end);
        if (run_.size() < kRunLength)
            return;
        // The next run repeats this segment, so that the corner after it is drawn.
        strokeRun();
        run_.assign({inside.start, inside.end});
        style_.dashPhase = travelled_;
    }

    void strokeRun() {
        if (run_.empty())
            return;
        path_.clear();
        path_.addLines(run_);
        bitmap_.stroke(path_, style_);
    }

    BitmapContext& bitmap_;
    StrokeStyle style_;
    const Rect reach_;  ///< Ink laid outside it cannot reach the bitmap.
    Point start_;
    std::optional<Point> second_;
    Point pen_;
    std::optional<Point> skipped_;
    double travelled_ = 0;  ///< Along the subpath up to `pen_`; kept for dashed lines only.
    Polyline run_;
    Path path_;
};

/// Enough steps to keep the chords within about a tenth of a pixel of the curve.
int curveSteps(Point start, const PathElement& curve, double scale) {
    const double size = (distance(start, curve.points.front()) + polylineLength(curve.points)) * scale;
    return std::clamp(saturatingCast<int>(std::sqrt(size) * 1.5), 2, kMaxCurveSteps);
}

void trace(const Path& path, double scale, Point origin, RunStroker& stroker, const CancellationToken& cancellation) {
    const auto pixel = [&](Point point) { return point * scale - origin; };
    Point start;
    Point current;
    for (const PathElement element : path) {
        if (cancellation.isCancelled())
            return;
        if (element.verb == PathVerb::close) {
            stroker.close();
            current = start;
            continue;
        }
        if (element.verb == PathVerb::move) {
            start = element.end();
            stroker.moveTo(pixel(start));
        } else {
            const int steps = element.verb == PathVerb::line ? 1 : curveSteps(current, element, scale);
            for (int step = 1; step < steps; ++step)
                stroker.lineTo(pixel(pointOnCurve(current, element, static_cast<double>(step) / steps)));
            stroker.lineTo(pixel(element.end()));
        }
        current = element.end();
    }
    stroker.finish();
}

/// `bounds` holds the points of each stroke, control points included, in page points.
void inkBand(std::span<const DrawableStroke> strokes, std::span<const Rect> bounds, double scale, Point origin,
             BitmapContext& bitmap, const CancellationToken& cancellation) {
    const Rect band{origin.x / scale, origin.y / scale, bitmap.width() / scale, bitmap.height() / scale};
    for (std::size_t index = 0; index < strokes.size(); ++index) {
        if (cancellation.isCancelled())
            return;
        const DrawableStroke& stroke = strokes[index];
        // The same reach as the stroker's, which is generous enough for any cap and round corners.
        const double reach = stroke.style.width + 1 / scale;
        if (std::isfinite(reach) && bounds[index].isFinite() && !bounds[index].inset(-reach, -reach).intersects(band))
            continue;
        StrokeStyle style = inPixels(stroke.style, scale);
        const double opacity = std::exchange(style.color.alpha, 1);
        RunStroker stroker(bitmap, std::move(style));
        // Runs overlap, which translucent ink would show.
        if (opacity < 1)
            bitmap.beginGroup();
        trace(*stroke.path, scale, origin, stroker, cancellation);
        if (opacity < 1)
            bitmap.endGroup(opacity);
    }
}

}  // namespace

void rasterizeStrokes(std::span<const DrawableStroke> strokes, double scale, Point origin, BitmapContext& bitmap,
                      const CancellationToken& cancellation, const RasterOptions& options) {
    const std::size_t bandCount = std::clamp<std::size_t>(options.bandCount, 1, std::max(bitmap.height(), 1));
    const int bandHeight = bitmap.height() / static_cast<int>(bandCount) + 1;
    // Most strokes lie in a few bands only; these bounds let the others pass them over.
    std::vector<Rect> bounds;
    bounds.reserve(strokes.size());
    for (const DrawableStroke& stroke : strokes)
        bounds.push_back(stroke.path->controlPointBounds());
    std::mutex bitmapMutex;
    TaskPool::shared().forEachIndex(TaskPriority::userInitiated, bandCount, [&](std::size_t index) {
        const int top = static_cast<int>(index) * bandHeight;
        if (top >= bitmap.height() || cancellation.isCancelled())
            return;
        BitmapContext band(bitmap.width(), std::min(bandHeight, bitmap.height() - top));
        const Point bandOrigin = origin + Point{0, static_cast<double>(top)};
        if (const auto& clip = options.clip)
            band.clip({clip->x * scale - bandOrigin.x, clip->y * scale - bandOrigin.y, clip->width * scale,
                       clip->height * scale});
        inkBand(strokes, bounds, scale, bandOrigin, band, cancellation);

        const std::lock_guard lock(bitmapMutex);
        for (int row = 0; row < band.height(); ++row)
            bitmap.setRow(top + row, band.pixels() + sizeof(std::uint32_t) * row * band.width());
    });
}

}  // namespace penloom
