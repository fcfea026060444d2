#include "Penloom/geometry/contours/ContourPolyline.h"

#include "tests/support/PathHelpers.h"

#include <random>

namespace penloom {
namespace {

using namespace platform;
using namespace test;

Path smoothed(const Polyline& line) {
    Path path;
    appendContourPolyline(line, path);
    return path;
}

TEST(ContourPolylineTest, SimplifyingKeepsThePointsBeyondTheTolerance) {
    const struct {
        const char* name;
        Polyline line;
        double tolerance;
        Polyline kept;
    } cases[] = {
        {"collinear", {{0, 0}, {1, 1}, {2, 2}, {5, 5}}, 0.01, {{0, 0}, {5, 5}}},
        {"at the tolerance", {{0, 0}, {4, 1}, {8, 0}}, 1, {{0, 0}, {8, 0}}},
        {"first of equals", {{0, 0}, {3, 2}, {5, 2}, {8, 0}}, 1, {{0, 0}, {3, 2}, {8, 0}}},
        // The second point's squared area from the chord is the larger, yet both distances round to the same value.
        {"first of distances that round alike",
         {{0, 0}, {1, 0x1.0023a64abfb4ap+0}, {1.01, 0x1.0023a64abfb4bp+0}, {0x1.fed1c45d47aacp+1, 0}},
         0.1,
         {{0, 0}, {1, 0x1.0023a64abfb4ap+0}, {0x1.fed1c45d47aacp+1, 0}}},
        {"both halves",
         {{0, 0}, {2, 0.1}, {4, 0}, {5, 9}, {6, 0}, {8, 0.1}, {10, 0}},
         0.5,
         {{0, 0}, {4, 0}, {5, 9}, {6, 0}, {10, 0}}},
        {"closed", {{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}, 0.5, {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}},
        {"no tolerance", {{0, 0}, {1, 1}, {2, 2}}, 0, {{0, 0}, {1, 1}, {2, 2}}},
        {"empty", {}, 1, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(simplifyPolyline(c.line, c.tolerance), c.kept) << c.name;
}

/// The reduction by scanning every range, recursively.
void keepByScanning(const Polyline& line, std::size_t first, std::size_t last, double tolerance, Polyline& kept) {
    const Point chord = line[last] - line[first];
    std::size_t farthest = 0;
    double farthestDistance = 0;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double area = cross(chord, line[i] - line[first]);
        const double distance = dot(chord, chord) < 1e-12 ? dot(line[i] - line[first], line[i] - line[first])
                                                          : area * area / dot(chord, chord);
        if (distance > farthestDistance) {
            farthest = i;
            farthestDistance = distance;
        }
    }
    if (farthestDistance > tolerance * tolerance) {
        keepByScanning(line, first, farthest, tolerance, kept);
        keepByScanning(line, farthest, last, tolerance, kept);
    } else {
        kept.push_back(line[last]);
    }
}

TEST(ContourPolylineTest, SimplifyingALongWalkKeepsWhatAScanKeeps) {
    // Steps on whole numbers, which return to earlier places and leave many points equally far from a chord, and
    // steps of any length, as traced contours take.
    std::mt19937 random(3);
    Polyline whole{{0, 0}};
    while (whole.size() < 5000)
        whole.push_back(whole.back() + Point{random() % 5 - 2.0, random() % 3 - 1.0});
    std::uniform_real_distribution<double> step(-1, 1);
    Polyline fractional{{0, 0}};
    while (fractional.size() < 5000)
        fractional.push_back(fractional.back() + Point{step(random), step(random)});
    for (const Polyline& walk : {whole, fractional})
        for (const double tolerance : {0.1, 0.5, 1.0, 2.5, 6.0}) {
            Polyline expected{walk.front()};
            keepByScanning(walk, 0, walk.size() - 1, tolerance, expected);
            EXPECT_EQ(simplifyPolyline(walk, tolerance), expected) << tolerance;
        }
}

TEST(ContourPolylineTest, SimplifyingKeepsTheFirstFarthestWhereverItLies) {
    // The farthest point at each place of ranges of many lengths, which the scan for it takes four at a time, beside
    // one whose distance is equal, a unit in the last place shorter, or far shorter.
    const struct {
        const char* name;
        double before, after;
    } neighbours[] = {
        {"alone", 0.5, 0.5},
        {"equal before", 1, 0.5},
        {"a unit short before", 1 - 0x1p-52, 0.5},
        {"a unit short after", 0.5, 1 - 0x1p-52},
        {"equal after", 0.5, 1},
    };
    for (const auto& neighbour : neighbours)
        for (std::size_t count = 1; count <= 24; ++count)
            for (std::size_t farthest = 0; farthest < count; ++farthest) {
                Polyline line{{0, 0}};
                for (std::size_t i = 0; i < count; ++i) {
                    const double height = i == farthest       ? 3.0
                                          : i + 1 == farthest ? 3 * neighbour.before
                                          : i == farthest + 1 ? 3 * neighbour.after
                                                              : 0.01 * double(i % 3);
                    line.push_back({double(i + 1), height});
                }
                line.push_back({double(count + 1), 0});
                Polyline expected{line.front()};
                keepByScanning(line, 0, line.size() - 1, 0.5, expected);
                EXPECT_EQ(simplifyPolyline(line, 0.5), expected)
                    << neighbour.name << ", " << count << " points, farthest at " << farthest;
            }
}

TEST(ContourPolylineTest, SimplifyingAtTheToleranceKeepsWhatTheQuotientsTell) {
    // A point whose distance from the chord lies within a few units in the last place of the tolerance, on either
    // side, and far from it; with chords of lengths whose squares round, among them some where the squared area and
    // the tolerance's times the squared length, compared, tell otherwise than the rounded quotient.
    for (const double length : {8.0, 3.1, 1e-3, 7e5, 33.39732345205783, 11.792829125774398, 56.11441406767159})
        for (const double tolerance : {1.0, 0.1, 0.05, 0.28346456692913385})
            for (const double scale :
                 {1 - 0x1p-50, 1 - 0x1p-52, 1.0, 1 + 0x1p-52, 1 + 0x1p-50, 1 + 0x1p-38, 1 - 0x1p-38, 0.5, 2.0}) {
                const Polyline line{{0, 0}, {length * 0.37, tolerance * scale}, {length * 0.61, 0}, {length, 0}};
                Polyline expected{line.front()};
                keepByScanning(line, 0, line.size() - 1, tolerance, expected);
                EXPECT_EQ(simplifyPolyline(line, tolerance), expected) << length << " " << tolerance << " " << scale;
            }
}

TEST(ContourPolylineTest, ACurvesSizeIsWhatItsWriterCounts) {
    const struct {
        const char* name;
        Polyline line;
    } cases[] = {
        {"empty", {}},
        {"one point", {{1, 1}}},
        {"two points", {{1, 1}, {4, 5}}},
        {"two points that meet", {{1, 1}, {1, 1}}},
        {"open", {{0, 0}, {6, 0}, {6, 6}}},
        {"three points whose ends meet", {{0, 0}, {6, 0}, {0, 0.05}}},
        {"closed", {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0.09}}},
        {"ends just apart", {{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0.11}}},
        {"long open", {{0, 0}, {1, 2}, {2, 0}, {3, 2}, {4, 0}, {5, 2}, {6, 0}}},
    };
    for (const auto& c : cases) {
        Path::PartWriter counted;
        appendContourPolyline(c.line, counted);
        EXPECT_EQ(contourPolylineSize(c.line), counted.size()) << c.name;
        // And the writer counts what a path takes.
        const Path path = smoothed(c.line);
        EXPECT_EQ(contourPolylineSize(c.line), (PathPartSize{path.elementCount(), path.points().size()})) << c.name;
    }
}

TEST(ContourPolylineTest, ShortPolylinesAreNotSmoothed) {
    EXPECT_TRUE(smoothed({{1, 1}}).isEmpty());
    EXPECT_EQ(smoothed({{1, 1}, {1, 1.01}}), pathThrough({{{1, 1}, {1, 1.01}}}));
}

TEST(ContourPolylineTest, OpenCurvesUseTheirEndsAsOwnNeighbours) {
    Path expected;
    expected.moveTo({0, 0});
    expected.cubicTo({1, 0}, {5, -1}, {6, 0});
    expected.cubicTo({7, 1}, {6, 5}, {6, 6});
    EXPECT_EQ(smoothed({{0, 0}, {6, 0}, {6, 6}}), expected);
}

TEST(ContourPolylineTest, CurvesWhoseEndsMeetWrapAroundAndClose) {
    Path expected;
    expected.moveTo({0, 0});
    expected.cubicTo({1, -1}, {5, -1}, {6, 0});
    expected.cubicTo({7, 1}, {7, 5}, {6, 6});
    expected.cubicTo({5, 7}, {1, 7}, {0, 6});
    expected.cubicTo({-1, 5}, {-1, 1}, {0, 0});
    expected.close();
    EXPECT_EQ(smoothed({{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0.09}}), expected);
    EXPECT_EQ(verbCount(smoothed({{0, 0}, {6, 0}, {6, 6}, {0, 6}, {0, 0.11}}), PathVerb::close), 0u);
}

}  // namespace
}  // namespace penloom
