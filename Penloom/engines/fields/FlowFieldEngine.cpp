#include "Penloom/engines/fields/FlowFieldEngine.h"

#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/KeptResult.h"
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/fields/Noise.h"
#include "platform/base/Conversion.h"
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
using platform::Rect;

constexpr int kOctaves = 4;
constexpr double kCurlOffset = 0.001;
constexpr std::uint64_t kNegativeBit = 0x20000;
constexpr std::size_t kLeastParticlesPerChunk = 4;
/// Streamlines differ much in length, so the runs are short enough for the threads to finish together.
constexpr std::size_t kFlowChunksPerProcessor = 16;
constexpr std::size_t kParticlesPerCancellationCheck = 8;

/// A vortex (strength) or a charge (±1) at a point.
struct Source {
    Point position;
    double strength;
};

/// The sources of the vortex and multipole fields, drawn before any particle.
std::vector<Source> makeSources(FlowFieldType type, double noiseScale, const Rect& rect, SeededGenerator& generator) {
    if (type != FlowFieldType::vortex && type != FlowFieldType::multipole)
        return {};
    // Held to a few units first, so that the count arithmetic cannot overflow.
    const auto n = static_cast<int>(std::clamp(platform::saturatingCast<std::int64_t>(std::round(noiseScale)),
                                               std::int64_t{-100}, std::int64_t{100}));
    const bool isVortex = type == FlowFieldType::vortex;
    const int count = isVortex ? std::clamp(n + 2, 3, 8) : std::clamp(2 * n + 4, 4, 14);
    const double magnitude = isVortex ? std::min(rect.width, rect.height) / 2 : 1;
    const double margin = 0.1 * std::min(rect.width, rect.height);
    std::vector<Source> sources;
    sources.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double x = generator.nextDoubleInClosed(rect.minX() + margin, rect.maxX() - margin);
        const double y = generator.nextDoubleInClosed(rect.minY() + margin, rect.maxY() - margin);
        const bool negative = (generator.next() & kNegativeBit) != 0;
        sources.push_back({{x, y}, negative ? -magnitude : magnitude});
    }
    return sources;
}

/// The direction of the field at a point, in radians.
class Field {
public:
    Field(const FlowFieldParameters& parameters, const Rect& rect, std::vector<Source> sources)
        : type_(parameters.type), frequency_(parameters.noiseScale), rect_(rect),
          noise_(parameters.noiseScale, kOctaves, static_cast<std::int32_t>(parameters.seed)),
          sources_(std::move(sources)) {}

    [[nodiscard]] double angle(Point point) const {
        const double u = (point.x - rect_.minX()) / rect_.width;
        const double v = (point.y - rect_.minY()) / rect_.height;
        switch (type_) {
        case FlowFieldType::perlin:
            return sample(u, v) * kPi;
        case FlowFieldType::curl: {
            const auto [east, west, north, south] =
                samples({u + kCurlOffset, v}, {u - kCurlOffset, v}, {u, v + kCurlOffset}, {u, v - kCurlOffset});
            return std::atan2((east - west) / 0.002, (north - south) / -0.002);
        }
        case FlowFieldType::warpedPerlin: {
            const auto [first, second] = samples({u, v}, {u + 5.2, v + 1.3});
            const double w1 = 0.4 * first;
            const double w2 = 0.4 * second;
            return sample(u + w1, v + w2) * kPi;
        }
        case FlowFieldType::waves:
            return std::sin(kTwoPi * frequency_ * u + kTwoPi * frequency_ * v) * kPi;
        case FlowFieldType::vortex:
        case FlowFieldType::multipole:
            return sourceAngle(point);
        }
        return 0;
    }

private:
    /// The noise at the single-precision position, as the field's single-precision value.
    [[nodiscard]] double sample(double a, double b) const {
        return static_cast<float>(noise_(singlePrecision({a, b})));
    }

    /// Two samples at once, each as `sample` takes it.
    [[nodiscard]] std::array<double, 2> samples(Point first, Point second) const {
        const auto [a, b] = noise_(singlePrecision(first), singlePrecision(second));
        return {static_cast<float>(a), static_cast<float>(b)};
    }

    [[nodiscard]] std::array<double, 4> samples(Point first, Point second, Point third, Point fourth) const {
        const auto [a, b, c, d] =
            noise_(singlePrecision(first), singlePrecision(second), singlePrecision(third), singlePrecision(fourth));
        return {static_cast<float>(a), static_cast<float>(b), static_cast<float>(c), static_cast<float>(d)};
    }

    [[nodiscard]] static Point singlePrecision(Point point) {
        return {static_cast<float>(point.x), static_cast<float>(point.y)};
    }

    // Sources nearer than a point are left out, so the field never divides by a vanishing distance.
    [[nodiscard]] double sourceAngle(Point point) const {
        double vx = 0;
        double vy = 0;
        const bool swirls = type_ == FlowFieldType::vortex;
        for (const Source& source : sources_) {
            const double dx = point.x - source.position.x;
            const double dy = point.y - source.position.y;
            const double squared = dx * dx + dy * dy;
            if (!(squared > 1))
                continue;
            const double s = source.strength / squared;
            if (swirls) {
                vx -= dy * s;
                vy += dx * s;
            } else {
                vx += dx * s;
                vy += dy * s;
            }
        }
        return vx == 0 && vy == 0 ? 0 : std::atan2(vy, vx);
    }

    FlowFieldType type_;
    double frequency_;
    Rect rect_;
    PerlinPlane noise_;
    std::vector<Source> sources_;
};

}  // namespace

/// The particles traced so far for one field, start and step: each particle's points, start first, and whether it
/// left the rectangle before `steps` steps. A particle's first n steps are the same for any count of steps, so a
/// drawing with another count takes them from here and traces only the steps beyond.
struct FlowFieldEngine::Traces {
    int steps = 0;
    std::vector<Point> points;
    std::vector<std::size_t> ends;  ///< For each particle, the index in `points` after its last point.
    std::vector<bool> left;
};

namespace {

/// Traces kept only up to this many points, so that the largest drawings keep nothing between them.
constexpr std::size_t kMostFlowPoints = 1 << 18;

/// The columns and rows of the particles' starting grid.
std::pair<int, int> particleGrid(int particleCount, const Rect& rect) {
    const int columns =
        std::max(1, platform::saturatingCast<int>(std::ceil(std::sqrt(particleCount * rect.width / rect.height))));
    return {columns, std::max(1, particleCount / columns)};
}

/// Everything the streamlines depend on but the count of steps, by bit pattern. Counts of particles that give the
/// same grid start the same particles.
using TraceKey = std::array<std::uint64_t, 11>;

TraceKey traceKey(const FlowFieldParameters& parameters, const Rect& rect) {
    const auto [columns, rows] = particleGrid(parameters.particleCount, rect);
    const int particles = std::min(parameters.particleCount, columns * rows);
    return bitKey(parameters.type, columns, rows, particles, parameters.stepLength, parameters.noiseScale,
                  parameters.seed, rect.x, rect.y, rect.width, rect.height);
}

KeptResult<TraceKey, FlowFieldEngine::Traces>& keptTraces() {
    static KeptResult<TraceKey, FlowFieldEngine::Traces> kept;
    return kept;
}

}  // namespace

platform::Path FlowFieldEngine::generatePath(const platform::Rect& rect,
                                             const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || particleCount < 1 || stepCount < 1 || particleCount > kMaxParticleCount ||
        stepCount > kMaxStepCount || !(rect.width > 0) || !(rect.height > 0))
        return {};
    const TraceKey key = traceKey(*this, rect);
    const std::shared_ptr<const Traces> earlier = keptTraces().find(key);
    if (earlier && earlier->steps >= stepCount)
        return pathOf(*earlier);
    const std::shared_ptr<const Traces> traces = trace(rect, earlier.get(), cancellation);
    if (!traces)
        return {};
    if (traces->points.size() <= kMostFlowPoints)
        keptTraces().keep(key, traces);
    return pathOf(*traces);
}

std::shared_ptr<const FlowFieldEngine::Traces>
FlowFieldEngine::trace(const platform::Rect& rect, const Traces* earlier,
                       const platform::CancellationToken& cancellation) const {
    SeededGenerator generator(seed);
    const auto [columns, rows] = particleGrid(particleCount, rect);
    const double cellWidth = rect.width / columns;
    const double cellHeight = rect.height / rows;
    const double jitter = 0.4 * std::min(cellWidth, cellHeight);
    const double step = stepLength * std::min(rect.width, rect.height) / 300;
    const Field field(*this, rect, makeSources(type, noiseScale, rect, generator));

    // The starts take the generator's draws in order; the particles then trace apart in runs, joined in order.
    std::vector<Point> starts;
    starts.reserve(static_cast<std::size_t>(particleCount));
    for (int j = 0; j < rows && static_cast<int>(starts.size()) < particleCount; ++j) {
        for (int i = 0; i < columns && static_cast<int>(starts.size()) < particleCount; ++i) {
            const double jx = generator.nextDoubleInClosed(-jitter, jitter);
            const double jy = generator.nextDoubleInClosed(-jitter, jitter);
            starts.push_back({(cellWidth * (i + 0.5) + rect.minX()) + jx, (cellHeight * (j + 0.5) + rect.minY()) + jy});
        }
    }
    const ChunkedRange range = ChunkedRange::of(starts.size(), kLeastParticlesPerChunk, kFlowChunksPerProcessor);
    std::vector<Traces> parts(range.chunks);
    range.forEach([&](std::size_t chunk, std::size_t first, std::size_t last) {
        Traces& part = parts[chunk];
        part.points.reserve((last - first) * (static_cast<std::size_t>(stepCount) + 1));
        for (std::size_t n = first; n < last; ++n) {
            if ((n - first) % kParticlesPerCancellationCheck == 0 && cancellation.isCancelled())
                return;
            int k = 0;
            if (earlier) {
                // The steps traced before, then on from the last of them.
                const std::size_t begin = n == 0 ? 0 : earlier->ends[n - 1];
                part.points.insert(part.points.end(), earlier->points.begin() + static_cast<std::ptrdiff_t>(begin),
                                   earlier->points.begin() + static_cast<std::ptrdiff_t>(earlier->ends[n]));
                if (earlier->left[n]) {
                    part.ends.push_back(part.points.size());
                    part.left.push_back(true);
                    continue;
                }
                k = earlier->steps;
            } else {
                part.points.push_back(starts[n]);
            }
            Point point = part.points.back();
            bool left = false;
            // The step that would leave the rectangle is not drawn.
            for (; k < stepCount; ++k) {
                const double theta = field.angle(point);
                point.x += step * std::cos(theta);
                if (point.x < rect.minX() || point.x > rect.maxX()) {
                    left = true;
                    break;
                }
                point.y += step * std::sin(theta);
                if (point.y < rect.minY() || point.y > rect.maxY()) {
                    left = true;
                    break;
                }
                part.points.push_back(point);
            }
            part.ends.push_back(part.points.size());
            part.left.push_back(left);
        }
    });
    if (cancellation.isCancelled())
        return nullptr;
    auto traces = std::make_shared<Traces>();
    traces->steps = stepCount;
    std::size_t total = 0;
    for (const Traces& part : parts)
        total += part.points.size();
    traces->points.reserve(total);
    traces->ends.reserve(starts.size());
    traces->left.reserve(starts.size());
    for (const Traces& part : parts) {
        const std::size_t offset = traces->points.size();
        traces->points.insert(traces->points.end(), part.points.begin(), part.points.end());
        for (const std::size_t end : part.ends)
            traces->ends.push_back(offset + end);
        traces->left.insert(traces->left.end(), part.left.begin(), part.left.end());
    }
    return traces;
}

platform::Path FlowFieldEngine::pathOf(const Traces& traces) const {
    // Each particle's first `stepCount` steps; one that left the rectangle before then ends where it left.
    platform::Path path;
    std::size_t total = 0;
    const auto limit = static_cast<std::size_t>(stepCount) + 1;
    for (std::size_t n = 0, begin = 0; n < traces.ends.size(); begin = traces.ends[n++])
        total += std::min(traces.ends[n] - begin, limit);
    path.reserve(total);
    const std::span<const Point> points(traces.points);
    for (std::size_t n = 0, begin = 0; n < traces.ends.size(); begin = traces.ends[n++])
        path.addLines(points.subspan(begin, std::min(traces.ends[n] - begin, limit)));
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
