/*
 * Checks the finished city drawing, from parameters to the path on the page. Most tests compare
 * two drawings or count their subpaths, so they hold for whatever city the seed yields. The test
 * for hidden lines goes further: it rebuilds a tiny city from single buildings, repeats the
 * projection and the fit to the page, and looks for lines that cross the nearest box. A bare city
 * with walls only serves where a test needs to know exactly what is drawn.
 */
#include "Penloom/engines/shapes/CityscapeBuilding.h"
#include "Penloom/engines/shapes/CityscapeEngine.h"
#include "Penloom/geometry/PolygonOperations.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PatternHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace penloom {
namespace {

using platform::Point;
constexpr platform::Rect kCityscapeArea{10, 20, 300, 400};

CityscapeParameters plainCity() {
    CityscapeParameters p;
    // Equal minimum and maximum heights and a single positive weight in the footprint and roof
    // mixes leave nothing to chance, so the result can be predicted without the generator.
    p.gridSize = 2;
    p.minHeight = p.maxHeight = 3;
    p.buildingSpacing = 0.5;
    p.skipProbability = 0;
    p.footprintMix = {1, 0, 0, 0};
    p.roofMix = {1, 0, 0, 0, 0};
    p.doorMix = {0, 0, 0, 0, 0};
    p.windowMix = {0, 0, 0, 0, 0};
    p.hatching.side = CityscapeHatchingSide::none;
    return p;
}

platform::Path draw(const CityscapeParameters& p, const platform::Rect& rect = kCityscapeArea) {
    return test::draw(CityscapeEngine(p), rect);
}

/// Whether `p` lies inside the convex polygon by more than `margin`.
bool strictlyInside(const Polygon& hull, Point p, double margin) {
    // Each cross product, divided by the edge length, is the signed distance from the edge's line.
    // Inside the polygon all signs agree, whichever way it winds, and a point closer than margin
    // to one of the lines counts as outside. Neighbouring vertices must differ, or the division is
    // by zero.
    bool anyPositive = false, anyNegative = false;
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Point a = hull[i];
        const Point b = hull[(i + 1) % hull.size()];
        const double cross = ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / std::hypot(b.x - a.x, b.y - a.y);
        if (std::abs(cross) < margin)
            return false;
        (cross > 0 ? anyPositive : anyNegative) = true;
    }
    return !(anyPositive && anyNegative);
}

TEST(CityscapeEngineTest, ProjectsIsometrically) {
    for (const Vector3 v : {Vector3{0, 0, 0}, Vector3{1, 0, 0}, Vector3{0, 1, 0}, Vector3{2, 3, 5}}) {
        const Point p = CityscapeEngine::project(v);
        // Page y grows downwards, so height enters with a minus sign. One unit along x moves a
        // point by about (0.707, -0.408), one along z by (0.707, 0.408) and one up by (0, -0.816);
        // all three have the same length on the page.
        EXPECT_NEAR(p.x, (v.x + v.z) / std::sqrt(2.0), 1e-12);
        EXPECT_NEAR(p.y, -(v.y * std::sqrt(2.0 / 3.0) - (v.z - v.x) / std::sqrt(2.0) / std::sqrt(3.0)), 1e-12);
    }
}

TEST(CityscapeEngineTest, DegenerateInputsGiveAnEmptyPath) {
    // A skip chance of 1 empties each lot, and NaN has to give the same empty drawing. The other
    // two ask for a group the city does not have: there are no doors, and a flat roof adds no
    // lines of its own.
    CityscapeParameters skipAll = plainCity();
    skipAll.skipProbability = 1;
    CityscapeParameters skipNaN = plainCity();
    skipNaN.skipProbability = std::numeric_limits<double>::quiet_NaN();
    CityscapeParameters noDoors = plainCity();
    noDoors.elementFilter = CityscapeElement::doors;
    CityscapeParameters flatRoofs = plainCity();
    flatRoofs.elementFilter = CityscapeElement::roofs;
    for (const CityscapeParameters& p : {skipAll, skipNaN, noDoors, flatRoofs})
        EXPECT_TRUE(draw(p).isEmpty());
    // The default city does draw with a live token, as the fit test shows, so the empty path here
    // comes from cancellation.
    EXPECT_TRUE(CityscapeEngine(CityscapeParameters{}).generatePath(kCityscapeArea, test::cancelledToken()).isEmpty());
}

TEST(CityscapeEngineTest, OutOfRangeValuesDrawAsTheirClampedValues) {
    struct Case {
        const char* name;
        void (*change)(CityscapeParameters&);
        void (*clamped)(CityscapeParameters&);
    };
    // Each row pairs an out-of-range value with the value it must behave like. A maximum height
    // below the minimum is raised to the minimum, not swapped with it. The largest integer matters
    // because the floors are drawn below maxHeight + 1, a sum that would overflow without the
    // clamp.
    const Case cases[] = {
        {"grid 0", [](CityscapeParameters& p) { p.gridSize = 0; }, [](CityscapeParameters& p) { p.gridSize = 2; }},
        {"grid -5", [](CityscapeParameters& p) { p.gridSize = -5; }, [](CityscapeParameters& p) { p.gridSize = 2; }},
        // Mostly empty lots keep the largest grid light.
        {"grid huge", [](CityscapeParameters& p) { p.gridSize = std::numeric_limits<std::int64_t>::max(), p.skipProbability = 0.95; },
         [](CityscapeParameters& p) { p.gridSize = CityscapeEngine::kMaxGridSize, p.skipProbability = 0.95; }},
        {"max below min", [](CityscapeParameters& p) { p.minHeight = 4, p.maxHeight = 1; },
         [](CityscapeParameters& p) { p.minHeight = 4, p.maxHeight = 4; }},
        {"min 0", [](CityscapeParameters& p) { p.minHeight = 0, p.maxHeight = 0; },
         [](CityscapeParameters& p) { p.minHeight = 1, p.maxHeight = 1; }},
        {"max at the largest integer", [](CityscapeParameters& p) { p.maxHeight = std::numeric_limits<std::int64_t>::max(); },
         [](CityscapeParameters& p) { p.maxHeight = CityscapeEngine::kMaxFloors; }},
        {"spacing 5", [](CityscapeParameters& p) { p.buildingSpacing = 5; },
         [](CityscapeParameters& p) { p.buildingSpacing = 2; }},
        {"spacing -1", [](CityscapeParameters& p) { p.buildingSpacing = -1; },
         [](CityscapeParameters& p) { p.buildingSpacing = 0; }},
        {"hatching 0.01 mm", [](CityscapeParameters& p) { p.hatching.spacing = 0.01; },
         [](CityscapeParameters& p) { p.hatching.spacing = CityscapeEngine::kMinHatchSpacing; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CityscapeParameters changed;
        changed.gridSize = 6;
        // Copied before either change is applied, so the two sets differ only in what the row
        // touches.
        CityscapeParameters clamped = changed;
        c.change(changed);
        c.clamped(clamped);
        const platform::Path path = draw(changed);
        // Two empty paths would also be equal, so the comparison counts only once something is
        // drawn.
        EXPECT_FALSE(path.isEmpty());
        EXPECT_EQ(path, draw(clamped));
    }
}

TEST(CityscapeEngineTest, FitKeepsEveryLineInsideAndFillCutsAtTheEdges) {
    for (const CityscapeZoomMode mode : {CityscapeZoomMode::fit, CityscapeZoomMode::fill}) {
        SCOPED_TRACE(platform::caseName(mode));
        CityscapeParameters p;
        p.zoomMode = mode;
        const platform::Path path = draw(p);
        ASSERT_FALSE(path.isEmpty());
        const platform::Rect box = path.boundingBox();
        EXPECT_GE(box.minX(), kCityscapeArea.minX() - 1e-9);
        EXPECT_LE(box.maxX(), kCityscapeArea.maxX() + 1e-9);
        EXPECT_GE(box.minY(), kCityscapeArea.minY() - 1e-9);
        EXPECT_LE(box.maxY(), kCityscapeArea.maxY() + 1e-9);
        // Filling must reach both side edges, where the drawing is cut; fitting only has to stay
        // within the area.
        if (mode == CityscapeZoomMode::fill) {
            EXPECT_NEAR(box.minX(), kCityscapeArea.minX(), 1e-9);
            EXPECT_NEAR(box.maxX(), kCityscapeArea.maxX(), 1e-9);
        }
    }
}

TEST(CityscapeEngineTest, EachElementGroupIsItsShareOfTheWholeDrawing) {
    CityscapeParameters all;
    // Equal roof weights and crosshatching give every group something to draw, which the count
    // above zero relies on.
    all.roofMix = {1, 1, 1, 1, 1};
    all.hatching.style = CityscapeHatchingStyle::crosshatch;
    std::size_t pieces = 0;
    for (const CityscapeElement group : {CityscapeElement::walls, CityscapeElement::roofs, CityscapeElement::doors,
                                         CityscapeElement::windows, CityscapeElement::hatching}) {
        CityscapeParameters one = all;
        one.elementFilter = group;
        const std::size_t count = test::subpathVertices(draw(one)).size();
        EXPECT_GT(count, 0u) << platform::caseName(group);
        pieces += count;
    }
    // The sum matches only if each piece belongs to exactly one group and a filter neither changes
    // the random draws nor the way hidden parts are cut.
    EXPECT_EQ(pieces, test::subpathVertices(draw(all)).size());
    EXPECT_EQ(draw(all), draw(all));
    CityscapeParameters reseeded = all;
    reseeded.seed = 43;
    EXPECT_NE(draw(all), draw(reseeded));
}

TEST(CityscapeEngineTest, NoLineRunsThroughTheNearestBuilding) {
    // Four equal flat boxes; the one at row 0, column 1 is nearest and hides parts of the other three.
    const CityscapeParameters p = plainCity();
    const CityscapeEngine engine(p);
    const platform::Path path = draw(p);
    std::vector<CityscapeBuilding> boxes;
    std::vector<Point> all;
    for (const double i : {0.0, 1.0}) {
        for (const double j : {0.0, 1.0}) {
            CityscapeBuilding b;
            b.originX = i;
            b.originZ = j;
            b.height = 3;
            // Must match plainCity: a gap of 0.5 beside a building of width 1 takes 0.5 / 1.5 of a
            // cell, so the box fills the remaining two thirds.
            b.spacing = 0.5 / 1.5;
            boxes.push_back(b);
            for (const Vector3 corner : b.corners())
                all.push_back(CityscapeEngine::project(corner));
        }
    }
    // Where the drawing puts a point: projected, scaled to fit the area by its tighter side and centred in it.
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const Point q : all) {
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    const double scale = std::min(kCityscapeArea.width / (maxX - minX), kCityscapeArea.height / (maxY - minY));
    // Repeats the drawing's own placement: the middle of the projected bounds lands on the middle
    // of the area. If the fit changes, this has to change with it, or the outline below no longer
    // matches the lines.
    const auto onPage = [&](Vector3 v) {
        const Point q = CityscapeEngine::project(v);
        return Point{kCityscapeArea.midX() - (minX + maxX) / 2 * scale + scale * q.x,
                     kCityscapeArea.midY() - (minY + maxY) / 2 * scale + scale * q.y};
    };
    std::vector<Point> nearest;
    // The boxes are added column by column within a row, so index 1 is row 0, column 1. A larger z
    // and a smaller x both move a box down the page, towards the viewer.
    for (const Vector3 corner : boxes[1].corners())
        nearest.push_back(onPage(corner));
    const Polygon hull = convexHull(nearest);
    std::size_t inside = 0;
    for (const auto& piece : test::subpathVertices(path)) {
        // This city holds straight edges only, so a piece is one start and one end, and piece[1]
        // can be read.
        ASSERT_EQ(piece.size(), 2u);
        // Samples stay away from the ends, since a hidden line is cut right at the outline and its
        // end would lie there.
        for (const double t : {0.25, 0.5, 0.75}) {
            const Point m{piece[0].x + t * (piece[1].x - piece[0].x), piece[0].y + t * (piece[1].y - piece[0].y)};
            // Points on the outline are skipped, so lines that merely touch or follow it are not
            // judged.
            if (!strictlyInside(hull, m, 1e-6))
                continue;
            // Only the nearest building's own edges may show inside its outline.
            bool onOwnEdge = false;
            for (const auto& [a, b] : visibleEdges(BuildingRoof::flat))
                onOwnEdge = onOwnEdge || distanceToSegment(m, {nearest[static_cast<std::size_t>(a)],
                                                               nearest[static_cast<std::size_t>(b)]}) < 1e-6;
            EXPECT_TRUE(onOwnEdge) << m.x << ", " << m.y;
            ++inside;
        }
    }
    // Shows that samples were really tested, as the nearest box has edges of its own inside its
    // outline.
    EXPECT_GT(inside, 0u);
    // The farthest box loses lines to the nearer ones: fewer pieces than four lone boxes would give.
    EXPECT_LT(test::subpathVertices(path).size(), 4 * visibleEdges(BuildingRoof::flat).size());
}

TEST(CityscapeEngineTest, ElementGroupsListWhatTheDrawingHolds) {
    using enum CityscapeElement;
    CityscapeParameters p;
    EXPECT_EQ(CityscapeEngine::elementGroups(p), (std::vector{walls, roofs, doors, windows, hatching}));
    // Each change takes one group away: only flat roofs, no door weight, windows weighted to none
    // and no hatched side. Walls cannot be switched off by a mix and remain.
    p.roofMix = {1, 0, 0, 0, 0};
    p.doorMix.single = p.doorMix.doubleDoor = 0;
    p.windowMix = {1, 0, 0, 0, 1};
    p.hatching.side = CityscapeHatchingSide::none;
    EXPECT_EQ(CityscapeEngine::elementGroups(p), std::vector{walls});
    // A drawing already limited to one group has nothing left to divide, so the list is empty.
    p.elementFilter = walls;
    EXPECT_TRUE(CityscapeEngine::elementGroups(p).empty());
}

}  // namespace
}  // namespace penloom
