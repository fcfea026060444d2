/*
 * Samples a noise field along each horizontal line, turns the values into vertical displacements
 * and smooths them with a normalised kernel. Chunks of lines are drawn into separate paths, which
 * are joined by chunk index, so the line order does not depend on which chunk finishes first. The
 * joined path is then moved vertically to centre its bounding box, and is checked for finite
 * points last.
 */
#include "Penloom/engines/lines/WavyLinesEngine.h"

#include "Penloom/engines/ChunkedRange.h"
#include "Penloom/engines/FinitePath.h"
#include "Penloom/geometry/Units.h"
#include "platform/graphics/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace penloom {

using platform::Path;
using platform::Rect;

namespace {

constexpr double kLeastFlow = 0.0001;
constexpr int kLinesPerCancellationCheck = 16;
constexpr std::size_t kLeastWavyLinesPerChunk = 4;

}  // namespace

// The kernel reaches 2% of the samples to each side, with a standard deviation of half that reach.
// 200 samples give a reach of 4, a deviation of 2 and 9 weights; 24 samples round to a reach of 0
// and are not smoothed. The length is always odd, which lets `generatePath` recover the reach as
// half the size.
std::vector<double> WavyLinesEngine::smoothingKernel(int sampleCount) {
    const int reach = static_cast<int>(std::round(0.02 * sampleCount));
    if (reach < 1)
        return {1.0};
    const double sigma = reach / 2.0;
    std::vector<double> weights;
    double sum = 0;
    for (int m = -reach; m <= reach; ++m) {
        weights.push_back(std::exp(-(m * m) / (sigma * (2 * sigma))));
        sum += weights.back();
    }
    for (double& weight : weights)
        weight /= sum;
    return weights;
}

Path WavyLinesEngine::generatePath(const Rect& rect, const platform::CancellationToken& cancellation) const {
    const int lines = static_cast<int>(std::min(lineCount, kMaxLineCount));
    const int samples = static_cast<int>(std::min(sampleCount, kMaxSampleCount));
    // At least two samples are needed, because positions along a line are divided by `samples -
    // 1`.
    if (cancellation.isCancelled() || lineCount < 1 || sampleCount < 2)
        return {};
    const NoiseField noise = makeNoise(noiseStyle, static_cast<int>(std::clamp<std::int64_t>(octaves, 1, 30)),
                                       static_cast<std::int32_t>(static_cast<std::uint32_t>(seed)));
    const double amp = pointsFromMillimeters(amplitudeMM);
    double y0 = rect.midY();
    double spacing = 0;
    // The outer lines are inset by the amplitude, but by no more than 45% of the height, so a
    // tenth is left to spread the lines over. With height 100, amplitude 30 and 5 lines, the
    // margin is 30 and the spacing 40 / 4 = 10. A single line stays at the middle height.
    if (lines > 1) {
        const double margin = std::min(0.45 * rect.height, amp);
        spacing = (rect.height - 2 * margin) / (lines - 1);
        y0 = rect.minY() + margin;
    }
    // A flow that is not a number counts as the least too.
    const double rowStep = frequency / (flow >= kLeastFlow ? flow : kLeastFlow);
    const std::vector<double> kernel = smoothingKernel(samples);
    const int reach = static_cast<int>(kernel.size() / 2);

    // Lines are drawn apart in runs and joined in order.
    const ChunkedRange range = ChunkedRange::of(static_cast<std::size_t>(lines), kLeastWavyLinesPerChunk);
    std::vector<Path> parts(range.chunks);
    range.forEach([&](std::size_t chunk, std::size_t first, std::size_t last) {
        Path& part = parts[chunk];
        part.reserve((last - first) * static_cast<std::size_t>(samples));
        std::vector<double> displacement(samples);
        for (auto j = static_cast<int>(first); j < static_cast<int>(last); ++j) {
            // Checked at the first line of a chunk and every 16 lines after it. A chunk that stops
            // early leaves a partial path, which the check after joining discards.
            if ((j - static_cast<int>(first)) % kLinesPerCancellationCheck == 0 && cancellation.isCancelled())
                return;
            const auto row = static_cast<float>(static_cast<double>(j) / lines * rowStep);
            for (int i = 0; i < samples; ++i) {
                const auto along = static_cast<float>(frequency * (static_cast<double>(i) / (samples - 1)));
                const auto v = static_cast<float>(noise({along, row}));
                // Values outside −1...1 are held to it, so no point strays further than `amp` from its line.
                displacement[i] = v >= 1 ? amp : v >= -1 ? amp * v : -amp;
            }
            const double y = y0 + spacing * j;
            for (int i = 0; i < samples; ++i) {
                double offset = 0;
                // Past either end the end value is repeated, so the weights still sum to 1 and the
                // ends are not pulled towards zero.
                for (int m = -reach; m <= reach; ++m)
                    offset += displacement[std::clamp(i + m, 0, samples - 1)] * kernel[m + reach];
                const platform::Point p{rect.minX() + static_cast<double>(i) / (samples - 1) * rect.width, y + offset};
                if (i == 0)
                    part.moveTo(p);
                else
                    part.lineTo(p);
            }
        }
    });
    Path path;
    path.reserve(static_cast<std::size_t>(lines) * samples);
    for (const Path& part : parts)
        path.addPath(part);
    if (cancellation.isCancelled())
        return {};
    // A box without width or height, such as that of one flat line, skips the centring. The
    // negated comparisons also send NaN this way.
    const Rect box = path.boundingBox();
    if (!(box.width > 0) || !(box.height > 0))
        return finiteOrEmpty(std::move(path));
    if (const double dy = rect.midY() - box.midY(); dy != 0)
        path.transform(platform::AffineTransform::translation(0, dy));
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
