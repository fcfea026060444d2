/*
 * Turns a step rule into step sizes, the steps into terms, and the terms into points on a line or
 * the unit circle, which half-circle arcs then join. Entry i of the step list leads to term i, so
 * both lists start with 0 and have equal length. Cancellation is polled before and after the
 * sequence is computed and again every 1024 arcs; a cancelled run gives an empty path.
 */
#include "Penloom/engines/curves/RecamanEngine.h"

#include "Penloom/engines/FinitePath.h"
#include "Penloom/engines/PathFitting.h"
#include "platform/graphics/Angle.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace penloom {
namespace {

/// Trial division by the odd numbers up to the square root.
bool isPrime(std::int64_t n) {
    if (n < 2)
        return false;
    if (n < 4)
        return true;
    if (n % 2 == 0)
        return false;
    // A composite number has a divisor no larger than its root, so 25 is settled at 5. Even
    // divisors are already ruled out above.
    for (std::int64_t divisor = 3; divisor * divisor <= n; divisor += 2)
        if (n % divisor == 0)
            return false;
    return true;
}

}  // namespace

std::vector<std::int64_t> RecamanEngine::steps(RecamanStepRule rule, std::size_t count) {
    std::vector<std::int64_t> result;
    result.reserve(count);
    if (count > 0)
        result.push_back(0);
    // Kept across rounds, so each prime search resumes after the last prime found. Starting at 1,
    // the first increment tests 2.
    std::int64_t candidate = 1;
    for (std::int64_t k = 1; result.size() < count; ++k) {
        switch (rule) {
        case RecamanStepRule::linear:
            result.push_back(k);
            break;
        case RecamanStepRule::squared:
            result.push_back(k * k);
            break;
        case RecamanStepRule::primes:
            do
                ++candidate;
            while (!isPrime(candidate));
            result.push_back(candidate);
            break;
        }
    }
    return result;
}

std::vector<std::int64_t> RecamanEngine::sequence(RecamanStepRule rule, std::size_t count) {
    const std::vector<std::int64_t> stepSizes = steps(rule, count);
    std::vector<std::int64_t> terms;
    terms.reserve(count);
    if (count == 0)
        return terms;
    terms.push_back(0);
    std::unordered_set<std::int64_t> used{0};
    used.reserve(count);
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const std::int64_t back = terms[i] - stepSizes[i + 1];
        // Linear steps give 0, 1, 3, 6, 2, 7: from 3 the step back lands on 0, which is below 1,
        // so the walk goes on to 6; from 6 it lands on the unused 2.
        const std::int64_t next = back >= 1 && !used.contains(back) ? back : terms[i] + stepSizes[i + 1];
        terms.push_back(next);
        used.insert(next);
    }
    return terms;
}

platform::Path RecamanEngine::generatePath(const platform::Rect& rect,
                                           const platform::CancellationToken& cancellation) const {
    // Negative values of terms end at the test below, before the cast to size_t could make them
    // huge.
    const std::int64_t count = std::min(terms, kMaxTerms);
    if (cancellation.isCancelled() || count < 2)
        return {};
    const std::vector<std::int64_t> values = sequence(stepRule, static_cast<std::size_t>(count));
    if (cancellation.isCancelled())
        return {};

    std::vector<platform::Point> points;
    points.reserve(values.size());
    const double largest = static_cast<double>(*std::ranges::max_element(values));
    for (const std::int64_t value : values) {
        const double v = static_cast<double>(value);
        if (layout == RecamanLayout::linear) {
            points.push_back({v, 0});
        } else if (largest < 1) {
            points.push_back({0, 0});
        } else {
            // With a spread of 1 and a largest term of 6, term 3 sits at π, and term 6 comes round
            // to the angle of term 0.
            const double angle = 2 * platform::kPi * angularSpread * v / largest;
            points.push_back({std::cos(angle), std::sin(angle)});
        }
    }

    platform::Path path;
    path.reserve(3 * points.size());
    path.moveTo(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
        if (i % 1024 == 0 && cancellation.isCancelled())
            return {};
        const platform::Point p = points[i - 1];
        const platform::Point q = points[i];
        const double radius = std::hypot(q.x - p.x, q.y - p.y) / 2;
        // Neighbours that coincide have no arc, and a NaN radius is skipped too.
        if (!(radius > 0))
            continue;
        const platform::Point middle{(p.x + q.x) / 2, (p.y + q.y) / 2};
        // Odd arcs turn clockwise, even ones the other way, so successive semicircles alternate sides.
        const double sweep = i % 2 == 1 ? -platform::kPi : platform::kPi;
        // The arc starts at p and half a turn brings it to q: from 1 to 3 on the line, the middle
        // is 2, the radius 1 and the start angle π.
        path.addArc(middle, radius, std::atan2(p.y - middle.y, p.x - middle.x), sweep);
    }
    return finiteOrEmpty(fitPathAllowingFlat(std::move(path), rect));
}

}  // namespace penloom
