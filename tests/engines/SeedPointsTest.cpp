/*
 * Checks the random, Halton and Poisson-disk points placed in a rectangle, mostly against exact
 * values, since a seed must keep giving the same points in the same order. The Poisson points are
 * also compared with a plain placement written out here, which must draw its random numbers in the
 * very order of the tested one. Changing the order or number of draws in either breaks the match.
 */
#include "Penloom/engines/SeedPoints.h"

#include "Penloom/engines/SeedDistribution.h"
#include "Penloom/engines/SeededGenerator.h"
#include "platform/graphics/Angle.h"
#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using namespace platform;
using namespace test;
using testing::IsEmpty;

constexpr Rect kArea{10, 20, 100, 50};
constexpr Point kFirstPointOfState42{83.57089667229585, 57.455124249739555};
constexpr std::int64_t kUnlimited = std::numeric_limits<std::int64_t>::max();

TEST(SeedPointsTest, RandomPointsDrawXThenY) {
    // The first point is also where the Poisson points of the same state start, as they draw it
    // the same way.
    EXPECT_EQ(randomPoints(2, 42, kArea), (Points{kFirstPointOfState42, {59.28769628402646, 22.760303574826384}}));
}

TEST(SeedPointsTest, HaltonPointsSkipIndexZero) {
    // Index 1 gives 1/2 in base 2 and 1/3 in base 3, hence (10 + 8 / 2, 20 + 9 / 3) = (14, 23).
    // Index 0 would give the corner (10, 20).
    EXPECT_THAT(haltonPoints(4, 2, 3, {10, 20, 8, 9}), polylineNear({{14, 23}, {12, 26}, {16, 21}, {11, 24}}));
    // Bases below 2 are taken as 2.
    EXPECT_EQ(haltonPoints(5, 0, 1, kArea), haltonPoints(5, 2, 2, kArea));
}

TEST(SeedPointsTest, PoissonPointsFollowTheSeedInOrder) {
    // From a separate implementation that compares each candidate with every point.
    const Points points = poissonDiskPoints(kUnlimited, 30, 42, 4, kArea);
    ASSERT_EQ(points.size(), 212u);
    EXPECT_EQ(points.front(), kFirstPointOfState42);
    EXPECT_THAT(points[1], pointNear({87.52119953103298, 55.968360994401486}));
    EXPECT_THAT(points.back(), pointNear({10.149389984214064, 48.464616765436304}));

    // The count only cuts the sequence short; it does not alter the points before the cut.
    EXPECT_EQ(poissonDiskPoints(50, 30, 42, 4, kArea), Points(points.begin(), points.begin() + 50));
}

TEST(SeedPointsTest, PoissonPointsFollowTheSeedThroughThousandsOfRetiredPoints) {
    // From the same implementation, whose list of points that may still spawn removed from a plain vector.
    const Points points = poissonDiskPoints(kUnlimited, 30, 42, 0.3, kArea);
    ASSERT_EQ(points.size(), 34882u);
    EXPECT_EQ(points[points.size() / 2], (Point{52.94046075094289, 43.77764646832901}));
    EXPECT_EQ(points.back(), (Point{12.25679954119707, 22.85758346623961}));
}

/// The plain placement, each candidate compared with every point and the spawning points kept in a plain list.
Points poissonByComparingWithEveryPoint(std::int64_t count, int attempts, std::uint64_t state, double minDistance,
                                        const Rect& area) {
    // The first point is placed before the count is looked at, so callers must ask for at least
    // one.
    SeededGenerator generator(state);
    const Point first{generator.nextDouble(0, area.width), generator.nextDouble(0, area.height)};
    Points points{area.origin() + first};
    // Offsets from the area's origin, taken back from the rounded point, so that far from the
    // origin the rounding carries into the next candidates.
    Points active{points.back() - area.origin()};
    const auto hasRoomAt = [&](Point offset) {
        if (!Rect{0, 0, area.width, area.height}.contains(offset))
            return false;
        const Point point = area.origin() + offset;
        // Strictly less: a candidate exactly minDistance away has room.
        return std::ranges::none_of(points, [&](Point p) { return dot(p - point, p - point) < minDistance * minDistance; });
    };
    while (!active.empty() && std::ssize(points) < count) {
        const auto base = active.begin() + generator.nextInt(std::ssize(active));
        std::optional<Point> place;
        // Stops at the first place found, as further attempts would draw numbers and shift all
        // that follow.
        for (int attempt = 0; attempt < attempts && !place; ++attempt) {
            // Between one and two spacings away; the radius is drawn before the angle.
            const double radius = minDistance + generator.nextDouble(0, minDistance);
            const Point candidate = *base + unitVector(generator.nextDouble(0, kTwoPi)) * radius;
            if (hasRoomAt(candidate))
                place = candidate;
        }
        if (!place) {
            // Keeps the order of the rest. The next base is picked by position, so filling the gap
            // with the last one would lead to other points.
            active.erase(base);
            continue;
        }
        points.push_back(area.origin() + *place);
        active.push_back(points.back() - area.origin());
    }
    return points;
}

TEST(SeedPointsTest, PoissonPointsAreThoseOfComparingEachCandidateWithEveryPoint) {
    // Far from the origin the places are rounded coarsely; in a narrow strip most candidates fall near an edge; spacings
    // of whole cells put points on cell borders.
    const struct {
        // Near 3e9 neighbouring doubles lie about 5e-7 apart.
        Rect area;
        double minDistance;
    } cases[] = {
        {{0, 0, 60, 40}, 2.5},       {{1e6, -1e6, 30, 30}, 1.5}, {{-3e9, 2e9, 20, 25}, 1},
        {{0, 0, 400, 3}, 2},         {{5, 5, 24, 24}, 3 * std::numbers::sqrt2},
    };
    for (const auto& [area, minDistance] : cases)
        EXPECT_EQ(poissonDiskPoints(kUnlimited, 30, 9, minDistance, area),
                  poissonByComparingWithEveryPoint(kUnlimited, 30, 9, minDistance, area))
            << area.x << " " << area.width << " " << minDistance;
}

TEST(SeedPointsTest, PoissonPointsKeepTheirDistanceInsideTheRectangle) {
    // The strip is lower than the spacing, so most candidates miss it; hence the 300 attempts.
    for (const Rect& area : {kArea, Rect{-300, -1, 600, 0.5}}) {
        const Points points = poissonDiskPoints(kUnlimited, 300, 7, 5, area);
        ASSERT_GT(points.size(), 1u);
        for (std::size_t i = 0; i < points.size(); ++i) {
            ASSERT_TRUE(area.contains(points[i])) << i;
            for (std::size_t j = 0; j < i; ++j)
                ASSERT_GE(distance(points[i], points[j]), 5) << i << ' ' << j;
        }
    }
}

TEST(SeedPointsTest, PoissonStopsAtTheFirstPointWhenNoOtherCanFollow) {
    const Points first{kFirstPointOfState42};
    EXPECT_EQ(poissonDiskPoints(1, 30, 42, 4, kArea), first);
    EXPECT_EQ(poissonDiskPoints(100, 0, 42, 4, kArea), first);
    // The area's diagonal is about 111.8, so no second point can be 112 away.
    EXPECT_EQ(poissonDiskPoints(100, 30, 42, 112, kArea), first);
    EXPECT_EQ(poissonDiskPoints(100, 30, 42, kInfinity, kArea), first);
}

TEST(SeedPointsTest, DegenerateRequestsGiveNoPoints) {
    const auto expectNoPoints = [](std::int64_t count, const Rect& area) {
        EXPECT_THAT(randomPoints(count, 1, area), IsEmpty());
        EXPECT_THAT(haltonPoints(count, 2, 3, area), IsEmpty());
        EXPECT_THAT(poissonDiskPoints(count, 30, 1, 4, area), IsEmpty());
    };
    expectNoPoints(0, kArea);
    expectNoPoints(-1, kArea);
    expectNoPoints(10, {0, 0, kNaN, 10});

    EXPECT_THAT(poissonDiskPoints(10, 30, 1, 4, {0, 0, 0, 10}), IsEmpty());
    // Even a positive spacing is refused when it is as tiny as 1e-9.
    for (const double minDistance : {0.0, -1.0, kNaN, 1e-9})
        EXPECT_THAT(poissonDiskPoints(10, 30, 1, minDistance, kArea), IsEmpty()) << minDistance;
}

}  // namespace
}  // namespace penloom
