#include "Penloom/engines/fields/FlowFieldEngine.h"

#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/SeededGenerator.h"
#include "Penloom/engines/fields/Noise.h"
#include "platform/base/Conversion.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <cmath>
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
constexpr std::size_t kLeastParticlesPerChunk = 16;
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
        : type_(parameters.type),
          frequency_(parameters.noiseScale),
          rect_(rect),
          noise_(makePerlinNoise(parameters.noiseScale, kOctaves, static_cast<std::int32_t>(parameters.seed))),
          sources_(std::move(sources)) {}

    [[nodiscard]] double angle(Point point) const {
        const double u = (point.x - rect_.minX()) / rect_.width;
        const double v = (point.y - rect_.minY()) / rect_.height;
        switch (type_) {
        case FlowFieldType::perlin:
            return sample(u, v) * kPi;
        case FlowFieldType::curl:
            return std::atan2((sample(u + kCurlOffset, v) - sample(u - kCurlOffset, v)) / 0.002,
                              (sample(u, v + kCurlOffset) - sample(u, v - kCurlOffset)) / -0.002);
        case FlowFieldType::warpedPerlin: {
            const double w1 = 0.4 * sample(u, v);
            const double w2 = 0.4 * sample(u + 5.2, v + 1.3);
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
        const Point position{static_cast<float>(a), static_cast<float>(b)};
        return static_cast<float>(noise_(position));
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
    NoiseField noise_;
    std::vector<Source> sources_;
};

}  // namespace

platform::Path FlowFieldEngine::generatePath(const platform::Rect& rect,
                                             const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || particleCount < 1 || stepCount < 1 || particleCount > kMaxParticleCount ||
        stepCount > kMaxStepCount || !(rect.width > 0) || !(rect.height > 0))
        return {};
    SeededGenerator generator(seed);
    const int columns =
        std::max(1, platform::saturatingCast<int>(std::ceil(std::sqrt(particleCount * rect.width / rect.height))));
    const int rows = std::max(1, particleCount / columns);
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
    const ChunkedRange range = ChunkedRange::of(starts.size(), kLeastParticlesPerChunk);
    std::vector<platform::Path> parts(range.chunks);
    range.forEach([&](std::size_t chunk, std::size_t first, std::size_t last) {
        platform::Path& part = parts[chunk];
        for (std::size_t n = first; n < last; ++n) {
            if ((n - first) % kParticlesPerCancellationCheck == 0 && cancellation.isCancelled())
                return;
            Point point = starts[n];
            part.moveTo(point);
            // The step that would leave the rectangle is not drawn.
            for (int k = 0; k < stepCount; ++k) {
                const double theta = field.angle(point);
                point.x += step * std::cos(theta);
                if (point.x < rect.minX() || point.x > rect.maxX())
                    break;
                point.y += step * std::sin(theta);
                if (point.y < rect.minY() || point.y > rect.maxY())
                    break;
                part.lineTo(point);
            }
        }
    });
    if (cancellation.isCancelled())
        return {};
    platform::Path path;
    for (const platform::Path& part : parts)
        path.addPath(part);
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
