/*
 * Draws superformula curves in two passes that both go through logRadius. The first finds the
 * largest logarithm of the radius, the second gives addNestedCopies points whose radius is
 * relative to that largest one. Only the difference of two logarithms is ever exponentiated, so
 * the radius itself need not fit a double.
 */
#include "Penloom/engines/shapes/SuperformulaEngine.h"

#include "Penloom/engines/shapes/NestedCopies.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace penloom {

std::optional<double> SuperformulaEngine::logRadius(double phi) const noexcept {
    const double u = m * phi / 4;
    const double sum = std::pow(std::abs(std::cos(u) / a), n2) + std::pow(std::abs(std::sin(u) / b), n3);
    if (std::isnan(sum))
        return std::nullopt;
    if (!(sum > 0))
        return -std::numeric_limits<double>::infinity();
    // From r = sum^(−1/n1). A sum of 1e-32 with n1 = 0.1 gives about 737, a plain number here,
    // while exp(737) exceeds the largest double.
    const double logR = -std::log(sum) / n1;
    // Minus infinity passes: it comes from an infinite sum with positive n1 and means radius 0.
    if (std::isnan(logR) || logR == std::numeric_limits<double>::infinity())
        return std::nullopt;
    return logR;
}

platform::Path SuperformulaEngine::generatePath(const platform::Rect& rect,
                                                const platform::CancellationToken& cancellation) const {
    const int steps = totalSteps;
    if (cancellation.isCancelled() || steps < 1)
        return {};

    // The extent is the largest radius over at least 361 samples; the copies are drawn relative to it, so that
    // radii too large for a double still draw.
    const int extentSamples = std::max(steps, 360);
    double logExtent = -std::numeric_limits<double>::infinity();
    for (int j = 0; j <= extentSamples; ++j)
        if (const auto logR = logRadius(2 * platform::kPi * j / extentSamples))
            logExtent = std::max(logExtent, *logR);
    // Minus infinity remains when no sample has a radius above 0, which leaves nothing to scale
    // by.
    if (!std::isfinite(logExtent))
        return {};

    const std::int64_t copies = std::min(iterations, kMaxNestedCopies);
    if (copies < 1)
        return {};
    const double halfSide = std::min(rect.width, rect.height) * 0.5;
    platform::Path path;
    path.reserve(static_cast<std::size_t>(copies) * (static_cast<std::size_t>(steps) + 1));
    const bool finished = addNestedCopies(path, copies, halfSide, decay, steps, rect.center(), cancellation,
                                          [&](double phi) -> platform::Point {
                                              const auto logR = logRadius(phi);
                                              // The NaN makes addNestedCopies leave the sample out
                                              // and join its neighbours.
                                              if (!logR)
                                                  return {std::numeric_limits<double>::quiet_NaN(), 0};
                                              const double r = std::exp(*logR - logExtent);
                                              return {r * std::cos(phi), r * std::sin(phi)};
                                          });
    return finished ? path : platform::Path();
}

}  // namespace penloom
