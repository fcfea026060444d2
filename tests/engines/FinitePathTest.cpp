/*
 * Checks that a single infinite or NaN coordinate makes allFinite false and finiteOrEmpty give an
 * empty path, while extreme finite values pass and leave the path unchanged.
 */
#include "Penloom/engines/FinitePath.h"

#include "tests/support/PathHelpers.h"

#include <limits>

namespace penloom {
namespace {

using platform::Point;

TEST(FinitePathTest, APathWithAnyCoordinateThatIsNotFiniteBecomesEmpty) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr double kLargest = std::numeric_limits<double>::max();
    // The largest and smallest magnitudes catch a test that overflows on the way or mistakes
    // subnormals for bad values.
    constexpr double kSmallest = std::numeric_limits<double>::denorm_min();
    const struct {
        Point point;
        bool finite;
    } cases[] = {
        {{0, -0.0}, true},
        {{kLargest, -kLargest}, true},
        {{kSmallest, -kSmallest}, true},
        {{kInfinity, 0}, false},
        {{0, -kInfinity}, false},
        {{std::numeric_limits<double>::quiet_NaN(), 1}, false},
        {{1, -std::numeric_limits<double>::quiet_NaN()}, false},
        {{1, std::numeric_limits<double>::signaling_NaN()}, false},
    };
    for (const auto& [point, finite] : cases) {
        SCOPED_TRACE(testing::Message() << point.x << ", " << point.y);
        // The point alone, and in the middle of finite ones.
        platform::Path path;
        path.moveTo({1, 2});
        path.lineTo({3, 4});
        // With finite points on both sides, a check of the ends alone would miss it.
        path.lineTo(point);
        path.lineTo({5, 6});
        EXPECT_EQ(allFinite(path.points()), finite);
        EXPECT_EQ(allFinite(std::span(&point, 1)), finite);
        EXPECT_EQ(finiteOrEmpty(path).isEmpty(), !finite);
        if (finite) {
            EXPECT_EQ(finiteOrEmpty(path), path);
        }
    }
    // No points means no coordinate that fails, so the empty span counts as finite.
    EXPECT_TRUE(allFinite({}));
}

}  // namespace
}  // namespace penloom
