/*
 * Draws a path, masks, a tolerance and a dash pattern from the input and sends them through
 * masking, flattening, clipping to the page and dashing. Each stage feeds the next, and a result
 * that breaks a rule aborts, which libFuzzer reports as a crash. The draws share one provider that
 * uses up the input, so changing their order or number gives saved inputs another meaning.
 */
#include "Penloom/geometry/DashSplitting.h"
#include "Penloom/geometry/PathFlattening.h"
#include "Penloom/geometry/clipping/MaskClipping.h"
#include "Penloom/geometry/clipping/RectangleClipping.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cstdlib>

using namespace penloom;
using namespace platform;

namespace {

using Limits = std::numeric_limits<double>;

// Small enough to keep each run quick: one curve can flatten into thousands of points.
constexpr int kMaxElements = 12;
constexpr std::size_t kMaxDashedPolylines = 16;
constexpr Rect kPage{0, 0, 20, 30};

void require(bool condition) {
    if (!condition)
        std::abort();
}

/// Mostly small whole numbers, which often coincide; otherwise an extreme or any bit pattern.
double consumeNumber(FuzzedDataProvider& input) {
    // The signed byte picks the kind: 111 to 127 gives raw bits, -128 to -111 an extreme, and -110
    // to 110 is the number itself. Once the input has run out, the provider returns the lowest
    // value, -128, and then the first array entry, so the number is NaN.
    const int choice = input.ConsumeIntegral<std::int8_t>();
    if (choice > 110)
        return std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());
    if (choice < -110)
        return input.PickValueInArray({Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), Limits::max(),
                                       Limits::lowest(), Limits::denorm_min(), 1e150, 1e-12});
    return choice;
}

Point consumePoint(FuzzedDataProvider& input) {
    return {consumeNumber(input), consumeNumber(input)};
}

Path consumePath(FuzzedDataProvider& input) {
    Path path;
    path.moveTo(consumePoint(input));
    for (int i = 0; i < kMaxElements && input.remaining_bytes() > 0; ++i) {
        // All three points are drawn before the verb, whichever it turns out to be; a line uses
        // the first alone and a close none.
        const Point points[] = {consumePoint(input), consumePoint(input), consumePoint(input)};
        switch (input.PickValueInArray(
            {PathVerb::move, PathVerb::line, PathVerb::quad, PathVerb::cubic, PathVerb::close})) {
        case PathVerb::move:
            path.moveTo(points[0]);
            break;
        case PathVerb::line:
            path.lineTo(points[0]);
            break;
        case PathVerb::quad:
            path.quadTo(points[0], points[1]);
            break;
        case PathVerb::cubic:
            path.cubicTo(points[0], points[1], points[2]);
            break;
        case PathVerb::close:
            path.close();
            break;
        }
    }
    return path;
}

MaskRegion consumeMask(FuzzedDataProvider& input) {
    return {input.PickValueInArray({MaskShape::rect, MaskShape::ellipse}),
            consumePoint(input),
            {consumeNumber(input), consumeNumber(input)},
            consumeNumber(input)};
}

void requireDrawable(const std::vector<Polyline>& lines) {
    for (const Polyline& line : lines)
        require(line.size() >= 2 && std::ranges::all_of(line, &Point::isFinite));
}

// The edges count as on the page, and NaN fails the comparisons.
bool isOnPage(Point p) {
    return p.x >= kPage.minX() && p.x <= kPage.maxX() && p.y >= kPage.minY() && p.y <= kPage.maxY();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    // Plain draws give -1.1 to 1.1, so zero and negative tolerances are tried too.
    const double tolerance = consumeNumber(input) / 100;
    const DashPattern pattern{input.PickValueInArray({2.0, 0.3, 0.0, 1e-300, Limits::infinity(), Limits::quiet_NaN()}),
                              input.PickValueInArray({1.0, -1.0, 1e-300, Limits::max()})};
    // The parentheses choose the count constructor: the bool gives no mask or one.
    const std::vector<MaskRegion> masks(input.ConsumeBool(), consumeMask(input));
    const Path path = consumePath(input);

    for (const Polyline& line : polylines(path, 3))
        require(std::ranges::all_of(line, &Point::isFinite));

    const std::vector<Polyline> flattened = flattenPath(clipPolylinesByMasks(path, masks, {}, tolerance), tolerance);
    requireDrawable(flattened);

    std::vector<Polyline> clipped = clipPolylines(flattened, kPage);
    requireDrawable(clipped);
    require(std::ranges::all_of(clipped, [](const Polyline& line) { return std::ranges::all_of(line, isOnPage); }));

    // Taking the smaller count lets resize cut the list but never pad it with empty lines.
    clipped.resize(std::min(clipped.size(), kMaxDashedPolylines));
    for (const Polyline& line : clipped) {
        const std::vector<Polyline> dashes = splitPolylineIntoDashes(line, pattern);
        requireDrawable(dashes);
        double ink = 0;
        for (const Polyline& dash : dashes)
            ink += polylineLength(dash);
        // Dashing may drop length but not add it; the margin absorbs rounding, so a line of length
        // 10 may give at most 10.000001.
        require(ink <= polylineLength(line) + 1e-6);
    }
    return 0;
}
