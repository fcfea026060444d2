#include "Penloom/engines/PathInRuns.h"

#include "tests/support/RangesCutFor.h"

#include <gtest/gtest.h>

#include <random>

namespace penloom {
namespace {

using platform::Path;
using platform::Point;

/// Some 100,000 elements below and left of the origin: short subpaths of lines, quadratic and cubic curves whose
/// control points reach beyond their ends, some closed, and one subpath of 30,000 bumps, longer than any run, so that
/// runs start in the middle of it. The bumps rise highest of all; taken from the origin instead of their start, as
/// from a point unknown, they would rise higher still.
Path manyCurvedSubpaths() {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> place(-2000, -1000);
    std::uniform_real_distribution<double> reach(-300, 300);
    const auto near = [&](Point p) { return p + Point{reach(random), reach(random)}; };
    Path path;
    while (path.elementCount() < 100'000) {
        path.moveTo({place(random), place(random)});
        if (path.elementCount() > 40'000 && path.elementCount() < 41'000) {
            for (int bump = 0; bump < 30'000; ++bump) {
                const Point end = *path.currentPoint() + Point{0.01, 0};
                path.cubicTo({end.x, 100}, {end.x, 100}, end);
            }
            continue;
        }
        const int elements = 1 + int(random() % 40);
        for (int element = 0; element < elements; ++element) {
            const Point end{place(random), place(random)};
            switch (random() % 3) {
            case 0:
                path.lineTo(end);
                break;
            case 1:
                path.quadTo(near(end), end);
                break;
            default:
                path.cubicTo(near(end), near(end), end);
            }
        }
        if (random() % 4 == 0)
            path.close();
    }
    return path;
}

TEST(PathInRunsTest, BoundsAndTransformsInRunsAreThoseOfTheWholePath) {
    const Path path = manyCurvedSubpaths();
    const platform::AffineTransform transform{0.7, 0.2, -0.3, 1.1, 12.5, -40.25};
    const Path transformed = path.transformed(transform);
    for (const std::size_t processors : {1u, 2u, 5u, 16u}) {
        SCOPED_TRACE(processors);
        const test::RangesCutFor cut(processors);
        EXPECT_EQ(boundingBoxInRuns(path), path.boundingBox());
        Path inRuns = path;
        transformInRuns(inRuns, transform);
        EXPECT_TRUE(inRuns == transformed);
    }
}

TEST(PathInRunsTest, ShortAndEmptyPathsAreWorkedOnWhole) {
    const test::RangesCutFor cut(5);
    Path curve;
    curve.moveTo({0, 0});
    curve.cubicTo({0, 10}, {10, 10}, {10, 0});
    EXPECT_EQ(boundingBoxInRuns(curve), curve.boundingBox());
    EXPECT_TRUE(boundingBoxInRuns(Path{}).isNull());
    Path moved = curve;
    transformInRuns(moved, platform::AffineTransform::translation(1, 2));
    EXPECT_TRUE(moved == curve.transformed(platform::AffineTransform::translation(1, 2)));
}

}  // namespace
}  // namespace penloom
