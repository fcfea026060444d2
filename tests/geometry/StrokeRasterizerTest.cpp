#include "Penloom/geometry/StrokeRasterizer.h"
#include "Penloom/geometry/PathFlattening.h"
#include "platform/graphics/Angle.h"
#include "tests/support/PathHelpers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <iterator>
#include <numbers>
#include <thread>
#include <vector>

namespace penloom {
namespace {
using namespace platform;

constexpr int kSide = 100;

/// Long enough for several runs, and partly outside the bitmap.
Path spiral() {
    test::Points points;
    for (double angle = 0; angle < 30; angle += 0.03)
        points.push_back(Point{50, 50} + (10 + 2 * angle) * unitVector(angle));
    return test::pathThrough({points});
}

/// A wide arc through points a third of a pixel apart, and a line with a tooth a pixel high on it.
Path arcAndTooth() {
    test::Points arc;
    for (double angle = 0; angle < 1.2; angle += 0.004)
        arc.push_back(Point{10, 90} + 60 * unitVector(-angle));
    return test::pathThrough({arc, {{10, 60}, {40, 60}, {40.5, 59.3}, {41, 60}, {90, 60}}});
}

/// Back and forth across the whole bitmap, so that later segments come back to rows that are inked from end to end.
Path acrossAndBack() {
    test::Points points;
    for (double y = 38; y < 48; y += 0.8)
        points.insert(points.end(), {{0, y}, {80, y + 0.4}});
    return test::pathThrough({points});
}

Path closedShapes() {
    Path path;
    path.addRect({10, 10, 30, 30});
    path.addEllipse({45, 45, 80, 40});
    return path;
}

double largestDifference(const BitmapContext& a, const BitmapContext& b) {
    double largest = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            largest = std::max(largest, std::abs(a.pixel(x, y).alpha - b.pixel(x, y).alpha));
    return largest;
}

TEST(StrokeRasterizerTest, RunsLookLikeOneStrokeOfTheWholePath) {
    const struct {
        const char* name;
        Path path;
        StrokeStyle style;
        double tolerance;
    } cases[] = {
        {"solid", spiral(), {.width = 3, .cap = LineCap::butt}, 0.4},
        {"dashes run on", spiral(), {.width = 3, .cap = LineCap::butt, .dash = {7, 4}}, 0.5},
        {"translucent", spiral(), {.width = 4, .color = {0, 0, 0, 0.5}, .cap = LineCap::butt}, 0.2},
        {"closed corners and curves", closedShapes(), {.width = 6, .cap = LineCap::butt}, 0.4},
        {"shorter than a pixel", test::pathThrough({{{50, 50}, {50.1, 50}}}), {.width = 8}, 0.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapContext expected(kSide, kSide);
        expected.concatenate(AffineTransform::translation(-15, -10).scaled(1.5, 1.5));
        expected.stroke(c.path, c.style);
        BitmapContext actual(kSide, kSide);
        rasterizeStrokes({{{sharePath(c.path), c.style}}}, 1.5, {15, 10}, actual, CancellationToken::never());
        EXPECT_LT(largestDifference(actual, expected), c.tolerance);
    }
}

/// The mean difference of the alpha over the pixels that either bitmap inks.
double meanDifference(const BitmapContext& a, const BitmapContext& b) {
    double sum = 0;
    int inked = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (a.pixel(x, y).alpha > 0 || b.pixel(x, y).alpha > 0) {
                sum += std::abs(a.pixel(x, y).alpha - b.pixel(x, y).alpha);
                ++inked;
            }
    return inked > 0 ? sum / inked : 0;
}

TEST(StrokeRasterizerTest, ThinLinesLookLikeStrokes) {
    const Path crossing = test::pathThrough({{{10, 10}, {90, 80}, {20, 85}, {60, 5}}});
    const struct {
        const char* name;
        Path path;
        StrokeStyle style;
    } cases[] = {
        {"hairline", spiral(), {.width = 0.4}},
        {"a pixel", spiral(), {.width = 0.7}},
        {"wide", spiral(), {.width = 4}},
        {"translucent", crossing, {.width = 2, .color = {0.2, 0.4, 0.9, 0.5}}},
        {"corners and curves", closedShapes(), {.width = 3}},
        {"a dot", test::pathThrough({{{50, 50}, {50.1, 50}}}), {.width = 5}},
        {"flat ends", crossing, {.width = 1.3, .cap = LineCap::butt}},
        {"flat ends of a pixel", spiral(), {.width = 0.7, .cap = LineCap::butt}},
        {"flat closed corners", closedShapes(), {.width = 1.2, .cap = LineCap::butt}},
        {"no dot with flat ends", test::pathThrough({{{50, 50}, {50.1, 50}}}), {.width = 1.3, .cap = LineCap::butt}},
        {"many points", arcAndTooth(), {.width = 0.8, .cap = LineCap::butt}},
        {"many points, round", arcAndTooth(), {.width = 1.5}},
        {"rows inked from end to end", acrossAndBack(), {.width = 2.5, .cap = LineCap::butt}},
        {"rows inked from end to end, round", acrossAndBack(), {.width = 2.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BitmapContext expected(kSide, kSide);
        expected.concatenate(AffineTransform::translation(-15, -10).scaled(1.5, 1.5));
        expected.stroke(c.path, c.style);
        BitmapContext actual(kSide, kSide);
        rasterizeStrokes({{{sharePath(c.path), c.style}}}, 1.5, {15, 10}, actual, CancellationToken::never());
        EXPECT_LT(largestDifference(actual, expected), 0.25);
        EXPECT_LT(meanDifference(actual, expected), 0.03);
        EXPECT_NEAR(actual.pixel(60, 60).red, expected.pixel(60, 60).red, 0.02);
    }
}

/// Flat-ended lines whose round corners lie closer to their ends, or to each other, than half the width.
std::vector<std::pair<const char*, Path>> flatEndedCorners() {
    Path curves;
    curves.moveTo({15, 70});
    curves.lineTo({15.4, 70.3});
    curves.cubicTo({40, 40}, {5, 40}, {30, 75});
    curves.quadTo({60, 5}, {62, 60});
    curves.lineTo({62.3, 59.6});
    // Off the pixel grid: the inner corner of a square on a pixel's centre is a quarter too light in any thin line.
    Path closed;
    closed.addRect({10.2, 10.3, 30, 30});
    closed.addEllipse({45, 45, 80, 40});
    closed.moveTo({70, 15});
    closed.lineTo({90, 15});
    closed.lineTo({70.5, 17});
    closed.close();
    return {
        {"short first and last segments, and a repeated last point",
         test::pathThrough({{{20, 20}, {20.5, 20.2}, {60, 40}, {60.2, 40.4}},
                            {{25, 60}, {25.3, 59.7}, {40, 75}, {39.6, 75.1}},
                            {{45, 50}, {58, 52}, {58, 52}}})},
        {"sharp turns and hairpins next to the ends",
         test::pathThrough({{{50, 85}, {50.5, 85.2}, {20, 88}, {80, 88}, {79.6, 88.3}},
                            {{10, 15}, {60, 20}, {30, 35}, {70, 40}, {45, 60}},
                            {{20, 70}, {80, 70}, {20, 70}, {20.4, 70.2}}})},
        {"closed", closed},
        {"curves", curves},
    };
}

/// The most by which `actual` is darker than `expected` at a pixel, and the most by which it is lighter.
std::pair<double, double> largestDifferences(const BitmapContext& actual, const BitmapContext& expected) {
    double darker = 0;
    double lighter = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            const double difference = actual.pixel(x, y).alpha - expected.pixel(x, y).alpha;
            darker = std::max(darker, difference);
            lighter = std::max(lighter, -difference);
        }
    return {darker, lighter};
}

TEST(StrokeRasterizerTest, WiderFlatEndedLinesLookLikeStrokes) {
    for (const auto& [name, path] : flatEndedCorners()) {
        for (const double pixels : {2.07, 3.0, 5.0, 7.99}) {
            for (const Color color : {Color{0, 0, 0, 1}, Color{0.2, 0.4, 0.9, 0.5}}) {
                SCOPED_TRACE(testing::Message() << name << ", " << pixels << " px, alpha " << color.alpha);
                // The bitmap's scale is 1.5.
                const StrokeStyle style{.width = pixels / 1.5, .color = color, .cap = LineCap::butt};
                BitmapContext expected(kSide, kSide);
                expected.concatenate(AffineTransform::translation(-15, -10).scaled(1.5, 1.5));
                expected.stroke(path, style);
                BitmapContext actual(kSide, kSide);
                rasterizeStrokes({{{sharePath(path), style}}}, 1.5, {15, 10}, actual, CancellationToken::never());
                const auto [darker, lighter] = largestDifferences(actual, expected);
                // No ink past the ends; the crotch of a sharp corner comes out lighter, as in any thin line.
                EXPECT_LT(darker, 0.26);
                EXPECT_LT(lighter, 0.45);
                EXPECT_LT(meanDifference(actual, expected), 0.03);
            }
        }
    }
}

TEST(StrokeRasterizerTest, ManyBandsAndAClipLookLikeOneClippedStroke) {
    // Short strokes all over the page, each in a band or two, and wide ones that reach into bands they do not cross;
    // thin ones only take the quicker way.
    const struct {
        double wideWidth;
        double tolerance;
    } cases[] = {{12, 0.3}, {4, 0.35}};
    for (const auto [wideWidth, tolerance] : cases) {
        SCOPED_TRACE(wideWidth);
        std::vector<DrawableStroke> strokes;
        for (int i = 0; i < 40; ++i) {
            const Point start{static_cast<double>(i * 37 % 90), static_cast<double>(i * 53 % 100) - 5};
            strokes.push_back({sharePath(test::pathThrough({{start, start + Point{8, 3}}})),
                               {.width = i % 5 == 0 ? wideWidth : 2.0, .cap = LineCap::round}});
        }
        const Rect clip{8.3, 12, 70, 60.6};
        BitmapContext expected(kSide, kSide);
        expected.concatenate(AffineTransform::scaling(1.25, 1.25));
        expected.clip(clip);
        for (const DrawableStroke& stroke : strokes)
            expected.stroke(*stroke.path, stroke.style);
        for (const std::size_t bands : {1, 7, 40}) {
            BitmapContext actual(kSide, kSide);
            rasterizeStrokes(strokes, 1.25, {}, actual, CancellationToken::never(), {.clip = clip, .bandCount = bands});
            EXPECT_LT(largestDifference(actual, expected), tolerance) << bands;
            EXPECT_LT(meanDifference(actual, expected), 0.03) << bands;
        }
    }
}

/// Many crossing loops over the whole bitmap and past its edges, in several subpaths.
Path denseLoops(double phase) {
    std::vector<test::Points> subpaths;
    for (int loop = 0; loop < 6; ++loop) {
        test::Points points;
        for (double angle = 0; angle < kTwoPi; angle += 0.011)
            points.push_back(Point{50, 50} +
                             (20 + 35 * std::sin(5 * angle + loop + phase)) * unitVector(angle + 0.3 * loop));
        subpaths.push_back(points);
    }
    return test::pathThrough(subpaths);
}

// Thin lines work out one pixel at a time, or four with AVX: the same doubles lane by lane, so the same bytes.
TEST(StrokeRasterizerTest, BandsAndWideRegistersInkTheSamePixelsAsOneBand) {
    const struct {
        const char* name;
        StrokeStyle style;
        std::optional<Rect> clip;
    } cases[] = {
        {"round", {.width = 0.9}, std::nullopt},
        {"flat ends", {.width = 1.1, .cap = LineCap::butt}, std::nullopt},
        {"wide flat ends", {.width = 3.4, .cap = LineCap::butt}, std::nullopt},
        {"wide and translucent", {.width = 5, .color = {0.2, 0.4, 0.9, 0.6}}, std::nullopt},
        {"clipped", {.width = 1.5}, Rect{7.3, 11.6, 61.7, 70.2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StrokeStyle second = c.style;
        second.color = {0.8, 0.1, 0.3, 0.7};
        const std::vector<DrawableStroke> strokes{{sharePath(denseLoops(0)), c.style},
                                                  {sharePath(denseLoops(1.7)), second}};
        const auto ink = [&](std::size_t bands, bool wide) {
            BitmapContext bitmap(kSide, kSide);
            rasterizeStrokes(strokes, 1.13, {3.7, 6.35}, bitmap, CancellationToken::never(),
                             {.clip = c.clip, .bandCount = bands, .usesWideRegisters = wide});
            return std::vector(bitmap.pixels(), bitmap.pixels() + std::size_t{4} * kSide * kSide);
        };
        const auto whole = ink(1, false);
        ASSERT_TRUE(std::ranges::any_of(whole, [](unsigned char byte) { return byte != 0; }));
        for (const bool wide : {false, true})
            for (const std::size_t bands : {1, 2, 7, 33, kSide})
                EXPECT_TRUE(ink(bands, wide) == whole) << bands << (wide ? " bands, four at a time" : " bands");
    }
}

// A curve is inked as chords at equal steps of its parameter, as many as 1.5 times the square root of the length of
// its hull in pixels, at least two: the same pixels as a polyline through those points. The hulls here zigzag at
// angles where a chord's run and rise bound its length loosely, at lengths on either side of where the count grows.
TEST(StrokeRasterizerTest, CurvesTakeAsManyChordsAsTheLengthOfTheirHullAsks) {
    constexpr int kColumns = 20;
    constexpr double kCellWidth = 44;
    constexpr double kCellHeight = 20;
    Path curves;
    Path chords;
    int cell = 0;
    for (const double degrees : {0.0, 22.5, 45.0, 67.5}) {
        const Point up = unitVector(degrees * std::numbers::pi / 180);
        const Point down{up.x, -up.y};
        for (double hull = 1.5; hull < 40; hull += 0.13, ++cell) {
            const Point start{2 + (cell % kColumns) * kCellWidth, 3 + (cell / kColumns) * kCellHeight};
            const Point first = start + up * (hull / 3);
            const Point second = first + down * (hull / 3);
            const Point end = second + up * (hull / 3);
            curves.moveTo(start);
            curves.cubicTo(first, second, end);
            const auto chord = [](Point from, Point to) { return std::sqrt(dot(to - from, to - from)); };
            double rest = 0;
            rest += chord(first, second);
            rest += chord(second, end);
            const double size = chord(start, first) + rest;
            const int steps = std::clamp(static_cast<int>(std::sqrt(size) * 1.5), 2, 1024);
            Path curve;
            curve.moveTo(start);
            curve.cubicTo(first, second, end);
            const PathElement element = *std::next(curve.begin());
            chords.moveTo(start);
            for (int step = 1; step < steps; ++step)
                chords.lineTo(pointOnCurve(start, element, static_cast<double>(step) / steps));
            chords.lineTo(end);
        }
    }
    const int height = static_cast<int>((cell / kColumns + 1) * kCellHeight);
    const int width = static_cast<int>(kColumns * kCellWidth);
    const auto ink = [&](const Path& path) {
        BitmapContext bitmap(width, height);
        const std::vector<DrawableStroke> strokes{{sharePath(path), {.width = 0.9}}};
        rasterizeStrokes(strokes, 1, {}, bitmap, CancellationToken::never());
        return std::vector(bitmap.pixels(), bitmap.pixels() + std::size_t{4} * width * height);
    };
    const auto expected = ink(chords);
    const auto actual = ink(curves);
    ASSERT_TRUE(std::ranges::any_of(expected, [](unsigned char byte) { return byte != 0; }));
    std::size_t differing = 0;
    for (std::size_t at = 0; at < expected.size(); ++at)
        differing += expected[at] != actual[at] ? 1 : 0;
    EXPECT_EQ(differing, 0U);
}

/// The coverage that a lone segment from `a` to `b`, `width` pixels wide, gives the pixel whose centre is `centre`,
/// worked out in doubles: across the line, times, at flat ends, the share of the pixel between them.
double loneSegmentCoverage(Point a, Point b, double width, LineCap cap, Point centre) {
    const double half = width / 2;
    const Point along = b - a;
    const double length = std::sqrt(dot(along, along));
    const Point offset = centre - a;
    double d = 0;
    double lengthwise = 1;
    if (cap == LineCap::butt) {
        const Point direction = along * (1 / length);
        const double ahead = dot(offset, direction);
        d = std::abs(offset.x * direction.y - offset.y * direction.x);
        lengthwise = std::clamp(std::min(ahead + 0.5, length) - std::max(ahead - 0.5, 0.0), 0.0, 1.0);
    } else {
        const double t = length > 0 ? std::clamp(dot(offset, along) / (length * length), 0.0, 1.0) : 0;
        const Point away = offset - along * t;
        d = std::sqrt(dot(away, away));
    }
    if (!(d < half + 0.5))
        return 0;
    return (std::min(half, d + 0.5) - std::max(-half, d - 0.5)) * lengthwise;
}

// Thin lines work out their coverage in floats from where each row, or each short segment's box of pixels, starts:
// within a level of the exact coverage at the ends, far from the start and across the whole width.
TEST(StrokeRasterizerTest, ThinLinesKeepTheCoverageToALevel) {
    const struct {
        const char* name;
        Point a, b;
    } segments[] = {
        {"short and steep", {20.3, 10.7}, {22.1, 17.9}},
        {"short and flat", {10.2, 50.4}, {16.9, 51.1}},
        {"short and diagonal, backwards", {47.6, 73.2}, {42.1, 68.4}},
        {"long and diagonal", {5.3, 5.6}, {93.7, 88.2}},
        {"long and nearly flat", {96.4, 31.6}, {3.1, 30.25}},
        {"long and nearly upright", {60.4, 3.2}, {61.9, 95.5}},
        {"a few columns, many rows", {80.2, 40.3}, {83.6, 62.9}},
        {"from far away", {-4000.3, 40.1}, {97.2, 47.3}},
    };
    for (const auto& [name, a, b] : segments) {
        for (const double width : {0.3, 1.0, 2.7, 6.5}) {
            for (const LineCap cap : {LineCap::butt, LineCap::round}) {
                for (const bool wide : {false, true}) {
                    SCOPED_TRACE(testing::Message() << name << ", " << width << " px, "
                                                    << (cap == LineCap::butt ? "flat" : "round") << " ends"
                                                    << (wide ? ", eight at a time" : ""));
                    BitmapContext bitmap(kSide, kSide);
                    rasterizeStrokes({{{sharePath(test::pathThrough({{a, b}})), {.width = width, .cap = cap}}}}, 1,
                                     {}, bitmap, CancellationToken::never(), {.usesWideRegisters = wide});
                    int inked = 0;
                    for (int y = 0; y < kSide; ++y)
                        for (int x = 0; x < kSide; ++x) {
                            const double expected = loneSegmentCoverage(a, b, width, cap, {x + 0.5, y + 0.5});
                            const double actual = bitmap.pixel(x, y).alpha;
                            inked += actual > 0;
                            ASSERT_NEAR(actual * 255, std::floor(std::min(expected, 1.0) * 255 + 0.5), 1.0001)
                                << x << ", " << y;
                        }
                    EXPECT_GT(inked, 4);
                }
            }
        }
    }
}

/// Short lines all over a square of 300 points, each its own subpath, some with corners; their points are whole
/// quarters, so that a view of them works out the same numbers as a larger picture does around it.
Path scatteredLines() {
    std::vector<test::Points> subpaths;
    for (int i = 0; i < 900; ++i) {
        const Point start{static_cast<double>(i * 37 % 300) + 0.25 * (i % 4), static_cast<double>(i * 53 % 300)};
        const Point turn = start + Point{4.5 + i % 7, i % 5 - 2.0};
        if (i % 3 == 0)
            subpaths.push_back({start, turn, turn + Point{-1.5, 3.75}});
        else
            subpaths.push_back({start, turn});
    }
    return test::pathThrough(subpaths);
}

// A zoomed view passes over the subpaths that lie out of its reach, which must leave what it shows as it is.
TEST(StrokeRasterizerTest, AViewInksWhatAWholePictureShowsThere) {
    const Path lines = scatteredLines();
    const struct {
        const char* name;
        StrokeStyle style;
        Point origin;  ///< Of the view in the whole picture, in pixels.
    } cases[] = {
        {"flat ends", {.width = 1.25, .cap = LineCap::butt}, {100, 150}},
        {"wide flat ends", {.width = 3.5, .cap = LineCap::butt}, {7, 260}},
        {"round", {.width = 2}, {183, 4}},
        {"a corner of the lines", {.width = 1.5, .cap = LineCap::butt}, {-40, -60}},
    };
    constexpr int kWholeSide = 320;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DrawableStroke> strokes{{sharePath(lines), c.style}};
        BitmapContext whole(kWholeSide, kWholeSide);
        rasterizeStrokes(strokes, 1, {-10, -10}, whole, CancellationToken::never());
        BitmapContext view(kSide, kSide);
        rasterizeStrokes(strokes, 1, c.origin, view, CancellationToken::never());
        int inked = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                const int wholeX = x + static_cast<int>(c.origin.x) + 10;
                const int wholeY = y + static_cast<int>(c.origin.y) + 10;
                const bool inWhole = wholeX >= 0 && wholeY >= 0 && wholeX < kWholeSide && wholeY < kWholeSide;
                const std::uint32_t expected = inWhole ? whole.rowPixels(wholeY)[wholeX] : 0;
                inked += expected != 0;
                ASSERT_EQ(view.rowPixels(y)[x], expected) << x << ", " << y;
            }
        EXPECT_GT(inked, 200);
    }
}

TEST(StrokeRasterizerTest, WhatTheBitmapHeldGivesWayToTheInkOnATransparentGround) {
    const struct {
        const char* name;
        std::vector<DrawableStroke> strokes;
    } cases[] = {
        {"thin", {{sharePath(denseLoops(0)), {.width = 0.9, .cap = LineCap::butt}}}},
        {"wide", {{sharePath(closedShapes()), {.width = 9, .color = {0.2, 0.4, 0.9, 0.6}}}}},
        {"none", {}},
    };
    for (const auto& c : cases) {
        for (const std::size_t bands : {1, 8}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << bands << " bands");
            const auto ink = [&](BitmapContext& bitmap) {
                rasterizeStrokes(c.strokes, 1.13, {3.7, 6.35}, bitmap, CancellationToken::never(),
                                 {.bandCount = bands});
                return std::vector(bitmap.pixels(), bitmap.pixels() + std::size_t{4} * kSide * kSide);
            };
            BitmapContext fresh(kSide, kSide);
            BitmapContext used(kSide, kSide, BitmapContext::UnclearedPixels{});
            const std::vector<std::uint32_t> old(kSide, 0x80FF00FF);
            for (int y = 0; y < kSide; ++y)
                used.setRow(y, old.data());
            EXPECT_TRUE(ink(used) == ink(fresh));
        }
    }
}

TEST(StrokeRasterizerTest, APictureCancelledHalfwayLeavesNoTraceInTheNext) {
    // Bands keep their working memory from one picture to the next; a cancellation in the middle of a stroke must not
    // leave coverage behind in it.
    std::vector<DrawableStroke> strokes;
    for (int copy = 0; copy < 40; ++copy)
        strokes.push_back({sharePath(denseLoops(copy * 0.1)), {.width = 0.9}});
    const auto ink = [&](const CancellationToken& cancellation) {
        BitmapContext bitmap(kSide, kSide);
        rasterizeStrokes(strokes, 1.13, {3.7, 6.35}, bitmap, cancellation, {.bandCount = 3});
        return std::vector(bitmap.pixels(), bitmap.pixels() + std::size_t{4} * kSide * kSide);
    };
    const auto began = std::chrono::steady_clock::now();
    const auto expected = ink(CancellationToken::never());
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
    // Cancellations spread over the time the whole picture takes.
    for (int share = 1; share < 16; ++share) {
        const auto microseconds = whole.count() * share / 16;
        CancellationToken cancellation;
        std::thread canceller([&] {
            std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
            cancellation.cancel();
        });
        (void)ink(cancellation);
        canceller.join();
        EXPECT_TRUE(ink(CancellationToken::never()) == expected) << microseconds;
    }
}

TEST(StrokeRasterizerTest, FarAndBrokenCoordinatesDoNotSpoilTheRest) {
    const Path path =
        test::pathThrough({{{-1e9, 20}, {1e9, 20}}, {{0, 60}, {30, 60}, {test::kNaN, 60}, {70, 60}, {100, 60}}});
    BitmapContext bitmap(kSide, kSide);
    rasterizeStrokes({{{sharePath(path), {.width = 4, .dash = {1e-9, 1e-9}}}}}, 1, {}, bitmap,
                     CancellationToken::never());
    EXPECT_EQ(bitmap.pixel(50, 20).alpha, 1);
    EXPECT_EQ(bitmap.pixel(15, 60).alpha, 1);
    EXPECT_EQ(bitmap.pixel(50, 60).alpha, 0);
    EXPECT_EQ(bitmap.pixel(85, 60).alpha, 1);
}

}  // namespace
}  // namespace penloom
