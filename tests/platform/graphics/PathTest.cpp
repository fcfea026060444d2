#include "platform/graphics/Path.h"

#include "platform/graphics/Angle.h"
#include "tests/support/GraphicsMatchers.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <vector>

namespace platform {
namespace {

using test::pointNear;
using test::rectNear;
using enum PathVerb;

TEST(PathTest, IteratesElementsWithTheirPoints) {
    Path path;
    path.lineTo({9, 9});  // no subpath yet
    path.close();
    EXPECT_TRUE(path.isEmpty());

    path.moveTo({1, 1});
    path.quadTo({2, 2}, {3, 3});
    path.cubicTo({4, 4}, {5, 5}, {6, 6});
    path.close();
    path.close();
    EXPECT_EQ(path.currentPoint(), (Point{1, 1}));
    path.lineTo({7, 7});

    std::vector<std::pair<PathVerb, double>> seen;
    for (const PathElement element : path)
        seen.emplace_back(element.verb, element.points.empty() ? 0 : element.end().x);
    EXPECT_EQ(seen, (decltype(seen){{move, 1}, {quad, 3}, {cubic, 6}, {PathVerb::close, 0}, {line, 7}}));
}

// Lines through points with the subpaths' starts given are the path that moves and lines through them draw, and
// extend as that one does.
TEST(PathTest, LinesThroughPointsAreThePathOfTheirMovesAndLines) {
    const Path::Points points{{0, 0}, {1, 0}, {1, 1}, {5, 5}, {6, 5}, {9, 9}};
    const std::size_t moves[] = {0, 3, 5};
    Path drawn;
    for (std::size_t k = 0; k < points.size(); ++k)
        std::ranges::find(moves, k) != std::end(moves) ? drawn.moveTo(points[k]) : drawn.lineTo(points[k]);
    Path made = Path::ofLines(points, moves);
    EXPECT_EQ(made, drawn);
    drawn.lineTo({9, 10});
    drawn.close();
    made.lineTo({9, 10});
    made.close();
    EXPECT_EQ(made, drawn) << "closed at the last subpath's start";
    EXPECT_TRUE(Path::ofLines(points, {}).isEmpty());
}

TEST(PathTest, BoundingBoxHugsCurvesAndSkipsPointsThatAreNotFinite) {
    EXPECT_TRUE(Path().boundingBox().isNull());

    Path path;
    path.moveTo({0, 0});
    path.quadTo({5, 10}, {10, 0});
    path.cubicTo({10, -8}, {20, -8}, {20, 0});
    path.lineTo({NAN, INFINITY});
    EXPECT_THAT(path.boundingBox(), rectNear({0, -6, 20, 11}));
    EXPECT_THAT(path.controlPointBounds(), rectNear({0, -8, 20, 18}));
}

// A long path passes over the curves that lie well inside the bounds found so far; the bounds must stay those of all
// its curves taken one by one, whether a curve bulges out through its controls alone, ends on the bounds or lies
// inside.
TEST(PathTest, BoundingBoxOfManyCurvesIsTheUnionOfTheirOwn) {
    Path path;
    Point low{0, 0}, high{0, 0};
    path.moveTo({0, 0});
    Point current{0, 0};
    for (int k = 1; k <= 400; ++k) {
        const double turn = k * 0.61;
        // Mostly small loops about the middle; every 37th reaches far out through its controls, every 53rd ends on
        // the right edge of the bounds so far, and every 5th is a quadratic.
        const double reach = k % 37 == 0 ? 40 + k * 0.1 : 3;
        const Point control1{50 + reach * std::cos(turn), 30 + reach * std::sin(turn)};
        const Point control2{50 + reach * std::cos(turn + 2), 30 + reach * std::sin(turn + 2)};
        const Point end = k % 53 == 0 ? Point{high.x, 30} : Point{50 + std::cos(turn * 3), 31};
        Path alone;
        alone.moveTo(current);
        if (k % 5 == 0) {
            path.quadTo(control1, end);
            alone.quadTo(control1, end);
        } else {
            path.cubicTo(control1, control2, end);
            alone.cubicTo(control1, control2, end);
        }
        const Rect box = alone.boundingBox();
        low = {std::min(low.x, box.minX()), std::min(low.y, box.minY())};
        high = {std::max(high.x, box.maxX()), std::max(high.y, box.maxY())};
        current = end;
    }
    EXPECT_THAT(path.boundingBox(), rectNear(Rect::spanning(low, high)));
}

TEST(PathTest, ShapesFillTheirRectangle) {
    const Rect frame{1, 2, 30, 10};
    Path shapes[3];
    shapes[0].addRect(frame);
    shapes[1].addEllipse(frame);
    shapes[2].addRoundedRect(frame, 4, 100);
    for (const Path& shape : shapes) {
        EXPECT_THAT(shape.boundingBox(), rectNear(frame));
        EXPECT_EQ(shape.verbs().back(), PathVerb::close);
    }
}

TEST(PathTest, ArcsRunTheWayTheyAreAsked) {
    Path half;
    half.addArc({0, 0}, 10, 0, -kPi);
    EXPECT_THAT(half.boundingBox(), rectNear({-10, -10, 20, 10}));

    for (const double side : {1.0, -1.0}) {
        Path corner;
        corner.moveTo({0, 0});
        corner.addTangentArc({10, 0}, {10, 10 * side}, 2);
        EXPECT_THAT(corner.points()[1], pointNear({8, 0}));
        EXPECT_THAT(corner.points().back(), pointNear({10, 2 * side}));
    }
}

TEST(PathTest, AppendsATransformedCopyOfItself) {
    Path path;
    path.addRect({0, 0, 1, 1});
    path.addPath(path, AffineTransform::translation(5, 0));
    EXPECT_EQ(path.subpathCount(), 2U);
    EXPECT_EQ(path.currentPoint(), (Point{5, 0}));
    EXPECT_EQ(path.boundingBox(), (Rect{0, 0, 6, 1}));
}

TEST(PathTest, AJoinedPathIsItsPartsAppendedInOrder) {
    std::vector<Path> parts(6);
    parts[0].addRect({0, 0, 1, 1});
    parts[2].moveTo({5, 5});
    parts[2].cubicTo({6, 7}, {8, 7}, {9, 5});
    parts[3].addEllipse({10, 0, 4, 2});
    parts[3].moveTo({20, 0});
    parts[3].lineTo({21, 1});
    parts[4].addRoundedRect({0, 10, 8, 4}, 1, 1);
    parts[4].moveTo({0, 20});
    parts[4].lineTo({5, 20});
    // Each part copied by a thread of its own, in reverse order of their starts.
    const auto onThreads = [](std::size_t count, const std::function<void(std::size_t)>& copy) {
        std::vector<std::thread> threads;
        for (std::size_t part = count; part-- > 0;)
            threads.emplace_back(copy, part);
        for (std::thread& thread : threads)
            thread.join();
    };
    Path appended;
    for (const Path& part : parts)
        appended.addPath(part);
    Path joined = Path::joined(parts, onThreads);
    EXPECT_TRUE(joined == appended);
    // A segment added next starts where the last part's last subpath does.
    joined.lineTo({30, 30});
    appended.lineTo({30, 30});
    joined.close();
    appended.close();
    EXPECT_EQ(joined.currentPoint(), appended.currentPoint());
    EXPECT_TRUE(Path::joined({}, onThreads).isEmpty());
}

/// Part `part` of the path that the tests of `inParts` build, added to a path or a part writer alike.
template <typename Sink>
void addPathPartForTest(std::size_t part, Sink& sink) {
    switch (part) {
    case 0:  // segments before the first move are dropped, and so is a second close
        sink.lineTo({9, 9});
        sink.close();
        sink.moveTo({0, 0});
        sink.cubicTo({1, 2}, {3, 2}, {4, 0});
        sink.close();
        sink.close();
        break;
    case 2:
        sink.addLines(std::vector<Point>{{5, 5}, {6, 5}, {6, 6}}, true);
        sink.moveTo({7, 7});
        sink.lineTo({8, 8});
        break;
    case 3:
        sink.moveTo({10, 0});
        sink.cubicTo({11, 1}, {12, 1}, {13, 0});
        sink.cubicTo({14, -1}, {15, -1}, {16, 0});
        break;
    default:  // parts 1 and 4 stay empty
        break;
    }
}

TEST(PathTest, APathWrittenInPartsIsItsPartsAppendedInOrder) {
    constexpr std::size_t kWrittenParts = 5;
    Path appended;
    std::vector<PathPartSize> sizes;
    for (std::size_t part = 0; part < kWrittenParts; ++part) {
        Path alone;
        addPathPartForTest(part, alone);
        appended.addPath(alone);
        Path::PartWriter counted;
        addPathPartForTest(part, counted);
        EXPECT_EQ(counted.size(), (PathPartSize{alone.verbs().size(), alone.points().size()})) << "part " << part;
        sizes.push_back(counted.size());
    }
    // Each part written by a thread of its own, in reverse order of their starts.
    const auto onThreads = [](std::size_t count, const std::function<void(std::size_t)>& write) {
        std::vector<std::thread> threads;
        for (std::size_t part = count; part-- > 0;)
            threads.emplace_back(write, part);
        for (std::thread& thread : threads)
            thread.join();
    };
    Path written = Path::inParts(
        sizes, [](std::size_t part, Path::PartWriter& writer) { addPathPartForTest(part, writer); }, onThreads);
    EXPECT_TRUE(written == appended);
    // A segment added next starts where the last part with a subpath ends it.
    written.close();
    appended.close();
    written.lineTo({30, 30});
    appended.lineTo({30, 30});
    EXPECT_TRUE(written == appended);
    EXPECT_TRUE(Path::inParts(
                    {}, [](std::size_t, Path::PartWriter&) {}, onThreads)
                    .isEmpty());
}

TEST(PathTest, APartWrittenPastOrShortOfItsSizeOrNotAtAllIsRefused) {
    const auto inTurn = [](std::size_t count, const std::function<void(std::size_t)>& write) {
        for (std::size_t part = 0; part < count; ++part)
            write(part);
    };
    const auto threeCurves = [](std::size_t, Path::PartWriter& writer) {
        writer.moveTo({0, 0});
        for (const double curve : {0.0, 1.0, 2.0})
            writer.cubicTo({1, 1}, {2, 1}, {3, curve});
    };
    const PathPartSize exact{4, 10};
    EXPECT_NO_THROW((void)Path::inParts(std::vector{exact}, threeCurves, inTurn));
    for (const PathPartSize wrong : {PathPartSize{3, 10}, PathPartSize{4, 9}, PathPartSize{5, 10}, PathPartSize{4, 11}})
        EXPECT_THROW((void)Path::inParts(std::vector{exact, wrong}, threeCurves, inTurn), std::logic_error)
            << wrong.verbs << " verbs, " << wrong.points << " points";
    const auto allButTheLast = [](std::size_t count, const std::function<void(std::size_t)>& write) {
        for (std::size_t part = 0; part + 1 < count; ++part)
            write(part);
    };
    EXPECT_THROW((void)Path::inParts(std::vector{exact, exact}, threeCurves, allButTheLast), std::logic_error);
}

// Storage this long is mapped in huge pages of its own: every point is kept as the path grows past that size, is
// copied and given back.
TEST(PathTest, APathInLargeStorageKeepsEveryPoint) {
    const std::size_t count = kLargeStorageBytes / sizeof(Point) * 3 / 2 + 7;
    Path path;
    path.moveTo({0, 0});
    for (std::size_t index = 1; index < count; ++index)
        path.lineTo({static_cast<double>(index), 1});
    const Path copy = path;
    path.clear();
    ASSERT_EQ(copy.points().size(), count);
    EXPECT_EQ(copy.points()[count / 2], (Point{static_cast<double>(count / 2), 1}));
    EXPECT_EQ(copy.points().back(), (Point{static_cast<double>(count - 1), 1}));
    EXPECT_EQ(copy.controlPointBounds(), (Rect{0, 0, static_cast<double>(count - 1), 1}));
}

}  // namespace
}  // namespace platform
