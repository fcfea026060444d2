/*
 * Joins each of a set of evenly spaced circle points to another position on the same circle by a
 * separate two-point subpath. The count is capped before it sizes the reserve or the loop, a
 * cancelled run gives an empty path, and the finished path goes through finiteOrEmpty.
 */
#include "Penloom/engines/curves/StringArtEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <cmath>

namespace penloom {

platform::Path StringArtEngine::generatePath(const platform::Rect& rect,
                                             const platform::CancellationToken& cancellation) const {
    const std::int64_t count = std::min(points, kMaxPoints);
    if (cancellation.isCancelled() || count < 1)
        return {};
    const double radius = std::min(rect.width, rect.height) / 2;
    const platform::Point centre = rect.center();
    const double n = static_cast<double>(count);
    const auto onCircle = [&](double position) {
        const double angle = 2 * platform::kPi * position / n;
        return centre + radius * platform::Point{std::cos(angle), std::sin(angle)};
    };

    platform::Path path;
    path.reserve(2 * static_cast<std::size_t>(count));
    for (std::int64_t i = 0; i < count; ++i) {
        if (i % 1024 == 1023 && cancellation.isCancelled())
            return {};
        // The remainder keeps the sign of multiplier × i and need not be whole. Chords of one point are drawn too.
        const double target = std::fmod(multiplier * static_cast<double>(i), n);
        path.moveTo(onCircle(static_cast<double>(i)));
        path.lineTo(onCircle(target));
    }
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
