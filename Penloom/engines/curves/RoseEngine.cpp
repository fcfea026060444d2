/*
 * Samples the rose into a path, preceded by its Maurer polygon when a positive step is set. The
 * length of the sampled curve comes from period, which for a fractional petal count first finds a
 * nearby fraction by narrowing two bounds around it. The fraction's parity then decides how many
 * half turns close the curve.
 */
#include "Penloom/engines/curves/RoseEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/curves/CenteredCurve.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <cmath>

namespace penloom {
namespace {

using platform::kPi;

constexpr int kMaxMediants = 100;
constexpr double kExactEnough = 1e-9;
constexpr int kPeriodDenominator = 50;

bool isOdd(double whole) {
    // fmod keeps the sign of its argument, so abs lets negative odd numbers count as well.
    return std::abs(std::fmod(whole, 2.0)) == 1;
}

}  // namespace

std::int64_t greatestCommonDivisor(std::int64_t a, std::int64_t b) noexcept {
    // The magnitude is formed in unsigned arithmetic because negating the smallest int64 value
    // would overflow.
    std::uint64_t x = a < 0 ? 0 - static_cast<std::uint64_t>(a) : static_cast<std::uint64_t>(a);
    std::uint64_t y = b < 0 ? 0 - static_cast<std::uint64_t>(b) : static_cast<std::uint64_t>(b);
    while (y != 0)
        x = std::exchange(y, x % y);
    return std::max<std::int64_t>(static_cast<std::int64_t>(x), 1);
}

std::pair<std::int64_t, std::int64_t> RoseEngine::rationalApproximation(double value, int maxDenominator) {
    // Callers pass fractional values, far below 2^52, so ⌊value⌋ fits.
    if (!(value > 0) || !(value < 0x1p52))
        return {1, 1};
    const auto whole = static_cast<std::int64_t>(std::floor(value));
    std::pair<std::int64_t, std::int64_t> lower{whole, 1};
    std::pair<std::int64_t, std::int64_t> upper{whole + 1, 1};
    std::pair<std::int64_t, std::int64_t> best{std::max<std::int64_t>(whole, 1), 1};
    // The error of ⌊value⌋ even when the best fraction starts as 1/1: a tiny value keeps 1/1.
    double bestError = std::abs(value - static_cast<double>(whole));
    for (int i = 0; i < kMaxMediants; ++i) {
        // The mediant lies between both bounds and replaces the one on its side of the value. For
        // 1.3 the bounds 1/1 and 2/1 lead through 3/2, 4/3, 5/4 and 9/7 to 13/10, where the search
        // stops.
        const std::pair mediant{lower.first + upper.first, lower.second + upper.second};
        // Denominators grow with every mediant, so no later one could fit either.
        if (mediant.second > maxDenominator)
            break;
        const double quotient = static_cast<double>(mediant.first) / static_cast<double>(mediant.second);
        const double error = std::abs(value - quotient);
        if (error < bestError)
            best = mediant;
        if (error < kExactEnough)
            break;
        bestError = std::min(error, bestError);
        (quotient < value ? lower : upper) = mediant;
    }
    const std::int64_t divisor = greatestCommonDivisor(best.first, best.second);
    return {best.first / divisor, best.second / divisor};
}

double RoseEngine::period() const {
    const double k = std::abs(petalCount);
    if (k == std::floor(k))
        return isOdd(k) ? kPi : 2 * kPi;
    const auto [p, q] = rationalApproximation(k, kPeriodDenominator);
    // Odd p and q close the curve after q half turns, other pairs after 2q: 5/3 gives 3π, while
    // 2.5 = 5/2 gives 4π.
    const double turns = static_cast<double>(q) * ((p % 2 != 0 && q % 2 != 0) ? 1 : 2);
    return turns * kPi;
}

platform::Path RoseEngine::generatePath(const platform::Rect& rect,
                                        const platform::CancellationToken& cancellation) const {
    if (cancellation.isCancelled() || totalSteps < 1 || totalSteps > kMaxCurveSegments ||
        !std::isfinite(petalCount) || !std::isfinite(maurerStep) || !(amplitude > 0) || rect.isEmpty())
        return {};
    // The amplitude cancels out in the radius below, so the rose reaches at most half the shorter
    // side whatever its value.
    const double scale = std::min(rect.width, rect.height) / (2 * amplitude);
    const platform::Point centre = rect.center();
    const auto at = [&](double theta) {
        const double radius = scale * amplitude * std::sin(petalCount * theta);
        return platform::Point{centre.x + radius * std::cos(theta), centre.y + radius * std::sin(theta)};
    };

    const bool hasPolygon = maurerStep > 0;
    platform::Path path;
    path.reserve(static_cast<std::size_t>(hasPolygon ? kMaurerPoints : 0) + static_cast<std::size_t>(totalSteps) + 1);
    if (hasPolygon) {
        // The last point is at 360 times the step, a whole number of turns when the step is in
        // whole degrees; the polygon then closes if the petal count is whole too.
        for (int i = 0; i < kMaurerPoints; ++i)
            path.extendTo(at(maurerStep * i * kPi / 180));
        if (!showRoseCurve)
            return finiteOrEmpty(std::move(path));
    }
    const double span = period();
    // Starts a new subpath, so no chord links the polygon's last point to the rose.
    path.moveTo(at(0));
    for (int i = 1; i <= totalSteps; ++i)
        path.lineTo(at(span * i / totalSteps));
    return finiteOrEmpty(std::move(path));
}

}  // namespace penloom
