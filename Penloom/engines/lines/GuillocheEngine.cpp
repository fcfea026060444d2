#include "Penloom/engines/lines/GuillocheEngine.h"

#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/KeptResult.h"
#include "Penloom/geometry/Polyline.h"
#include "Penloom/geometry/clipping/RectangleClipping.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>
#include <vector>

namespace penloom {
namespace {

using platform::kPi;
using platform::kTwoPi;
using platform::Point;

/// The extent of a rosette is sampled at least this often per turn.
constexpr int kMinExtentSamples = 360;
constexpr std::size_t kLeastGuillocheLinesPerChunk = 2;

}  // namespace

platform::Path GuillocheEngine::generatePath(const platform::Rect& rect,
                                             const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || totalSteps < 1 || lineCount < 1 || totalSteps > kMaxTotalSteps ||
        lineCount > kMaxLineCount || rect.isEmpty())
        return {};
    platform::Path path;
    switch (type) {
    case GuillocheType::radial:
        // A rosette whose points are all finite needs no look at them.
        if (drawRosette(path, rect, cancellation) && !cancellation.isCancelled())
            return path;
        break;
    case GuillocheType::linear:
        drawFamily(path, rect, 0, 0, cancellation);
        break;
    case GuillocheType::lattice:
        drawFamily(path, rect, 0, 0, cancellation);
        drawFamily(path, rect, crossAngle, phaseOffset2, cancellation);
        break;
    }
    if (cancellation.isCancelled())
        return {};
    return finiteOrEmpty(std::move(path));
}

/// The loops of a rosette, `stride` points each, as many as were drawn last: a loop depends on its index and not on
/// the count of loops, so a drawing with another count takes the ones it shares from here.
struct GuillocheEngine::RosetteLoops {
    std::size_t stride = 0;
    std::size_t count = 0;
    std::vector<Point> points;
    std::vector<unsigned char> finite;  ///< For each loop, whether all its points are.
};

/// What the loops of a rosette share: its angles with their boundaries, and the largest radius they reach.
struct GuillocheEngine::RosetteFrame {
    struct Step {
        double theta, inner, outer, cosine, sine;
    };
    std::vector<Step> steps;
    double extent = 0;
};

namespace {

/// Loops kept only up to this many points in all, so that the largest drawings keep nothing between them.
constexpr std::size_t kMostGuillochePoints = 1 << 18;

using RosetteKey = std::array<std::uint64_t, 14>;
using FrameKey = std::array<std::uint64_t, 7>;

KeptResult<FrameKey, GuillocheEngine::RosetteFrame>& keptFrames() {
    static KeptResult<FrameKey, GuillocheEngine::RosetteFrame> kept;
    return kept;
}

KeptResult<RosetteKey, GuillocheEngine::RosetteLoops>& keptRosettes() {
    static KeptResult<RosetteKey, GuillocheEngine::RosetteLoops> kept;
    return kept;
}

}  // namespace

bool GuillocheEngine::drawRosette(platform::Path& path, const platform::Rect& rect,
                                  const platform::CancellationToken& cancellation) const {
    const auto count = static_cast<std::size_t>(lineCount);
    const RosetteKey key = bitKey(rect.x, rect.y, rect.width, rect.height, totalSteps, outerRadius, innerRadiusRatio,
                                  outerModFreq, outerModAmp, innerModFreq, innerModAmp, oscFreq, oscAmp, phaseAdvance);
    std::shared_ptr<const RosetteLoops> loops = keptRosettes().find(key);
    if (!loops || loops->count < count) {
        loops = rosetteLoops(rect, loops.get(), cancellation);
        if (!loops)
            return false;
        if (loops->points.size() <= kMostGuillochePoints)
            keptRosettes().keep(key, loops);
    }
    path.reserve(path.elementCount() + count * loops->stride);
    const std::span<const Point> points(loops->points);
    for (std::size_t i = 0; i < count; ++i)
        path.addLines(points.subspan(i * loops->stride, loops->stride));
    return std::all_of(loops->finite.begin(), loops->finite.begin() + static_cast<std::ptrdiff_t>(count),
                       [](unsigned char finite) { return finite != 0; });
}

std::shared_ptr<const GuillocheEngine::RosetteFrame> GuillocheEngine::rosetteFrame() const {
    const FrameKey key =
        bitKey(totalSteps, outerRadius, innerRadiusRatio, outerModFreq, outerModAmp, innerModFreq, innerModAmp);
    if (std::shared_ptr<const RosetteFrame> kept = keptFrames().find(key))
        return kept;
    const double innerRadius = outerRadius * innerRadiusRatio;
    const auto inner = [&](double theta) { return innerRadius * (innerModAmp * std::sin(innerModFreq * theta) + 1); };
    const auto outer = [&](double theta) { return outerRadius * (outerModAmp * std::sin(outerModFreq * theta) + 1); };

    // All loops step through the same angles, so what depends on the angle alone is worked out once.
    auto frame = std::make_shared<RosetteFrame>();
    frame->steps.resize(static_cast<std::size_t>(totalSteps) + 1);
    for (int k = 0; k <= totalSteps; ++k) {
        const double theta = k * kTwoPi / totalSteps;
        frame->steps[static_cast<std::size_t>(k)] = {theta, inner(theta), outer(theta), std::cos(theta),
                                                     std::sin(theta)};
    }
    // Depths above 1 swing a boundary through the centre, so the extent takes magnitudes. Sampled at the steps'
    // own angles, it takes their boundaries.
    const int extentSamples = std::max(totalSteps, kMinExtentSamples);
    for (int k = 0; k <= extentSamples; ++k) {
        std::array<double, 2> radii{};
        if (extentSamples == totalSteps) {
            const RosetteFrame::Step& step = frame->steps[static_cast<std::size_t>(k)];
            radii = {std::abs(step.outer), std::abs(step.inner)};
        } else {
            const double theta = k * kTwoPi / extentSamples;
            radii = {std::abs(outer(theta)), std::abs(inner(theta))};
        }
        for (const double radius : radii)
            if (std::isfinite(radius))
                frame->extent = std::max(frame->extent, radius);
    }
    keptFrames().keep(key, frame);
    return frame;
}

std::shared_ptr<const GuillocheEngine::RosetteLoops>
GuillocheEngine::rosetteLoops(const platform::Rect& rect, const RosetteLoops* earlier,
                              const platform::CancellationToken& cancellation) const {
    const std::shared_ptr<const RosetteFrame> frame = rosetteFrame();
    if (!(frame->extent > 0))
        return nullptr;
    const double scale = std::min(rect.width, rect.height) * 0.5 / frame->extent;
    const Point center = rect.center();
    const std::vector<RosetteFrame::Step>& steps = frame->steps;

    auto loops = std::make_shared<RosetteLoops>();
    loops->stride = steps.size();
    loops->count = static_cast<std::size_t>(lineCount);
    loops->points.resize(loops->count * loops->stride);
    loops->finite.resize(loops->count);
    // The loops drawn before are taken as they are; the others are drawn apart in runs, each into its own place.
    const std::size_t reused = earlier ? std::min(earlier->count, loops->count) : 0;
    std::copy_n(earlier ? earlier->points.begin() : loops->points.begin(),
                static_cast<std::ptrdiff_t>(reused * loops->stride), loops->points.begin());
    if (earlier)
        std::copy_n(earlier->finite.begin(), static_cast<std::ptrdiff_t>(reused), loops->finite.begin());
    const ChunkedRange range = ChunkedRange::of(loops->count - reused, kLeastGuillocheLinesPerChunk);
    range.forEach([&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t n = reused + first; n < reused + last; ++n) {
            if (cancellation.isCancelled())
                return;
            const auto i = static_cast<int>(n);
            const double phase = phaseAdvance * i * kPi / 180;
            Point* out = loops->points.data() + n * loops->stride;
            bool finite = true;
            for (const RosetteFrame::Step& step : steps) {
                const double share = oscAmp * (0.5 * std::sin(phase + oscFreq * step.theta) + 0.5);
                const double radius = step.inner + share * (step.outer - step.inner);
                *out = {center.x + scale * (step.cosine * radius), center.y + scale * (step.sine * radius)};
                finite = finite && out->isFinite();
                ++out;
            }
            loops->finite[n] = finite ? 1 : 0;
        }
    });
    if (cancellation.isCancelled())
        return nullptr;
    return loops;
}

void GuillocheEngine::drawFamily(platform::Path& path, const platform::Rect& rect, double angleDegrees,
                                 double phaseDegrees, const platform::CancellationToken& cancellation) const {
    // Every line spans the whole diagonal about the centre, so that it crosses the rectangle at any angle.
    const double diagonal = std::sqrt(rect.width * rect.width + rect.height * rect.height);
    const double band = innerRadiusRatio * diagonal;
    const double spacing = band / lineCount;
    const double amplitude = oscAmp * (spacing * 0.5);
    const double sine = std::sin(angleDegrees * kPi / 180);
    const double cosine = std::cos(angleDegrees * kPi / 180);
    const Point center = rect.center();

    // The lines are drawn apart in runs and joined in order.
    const ChunkedRange range = ChunkedRange::of(static_cast<std::size_t>(lineCount), kLeastGuillocheLinesPerChunk);
    std::vector<platform::Path> parts(range.chunks);
    range.forEach([&](std::size_t chunk, std::size_t first, std::size_t last) {
        platform::Path& part = parts[chunk];
        Polyline line;
        line.reserve(static_cast<std::size_t>(totalSteps) + 1);
        for (auto i = static_cast<int>(first); i < static_cast<int>(last); ++i) {
            if (cancellation.isCancelled())
                return;
            const double offset = spacing * (i + 0.5) - band * 0.5;
            const double phase = phaseDegrees * kPi / 180 + phaseAdvance * i * kPi / 180;
            line.clear();
            for (int k = 0; k <= totalSteps; ++k) {
                const double tau = static_cast<double>(k) / totalSteps;
                const double along = diagonal * tau - diagonal * 0.5;
                const double across = offset + amplitude * std::sin(phase + 2 * oscFreq * kPi * tau);
                line.push_back(
                    {center.x + (cosine * along - sine * across), center.y + (sine * along + cosine * across)});
            }
            for (const Polyline& piece : clipPolyline(line, rect)) {
                part.moveTo(piece.front());
                for (std::size_t k = 1; k < piece.size(); ++k)
                    part.lineTo(piece[k]);
            }
        }
    });
    for (const platform::Path& part : parts)
        path.addPath(part);
}

}  // namespace penloom
