/*
 * Checks how ContourJoiner builds polylines from segments that arrive one by one, with each end
 * named by a key. The helper places key k at x = k, so the x values read back are the keys in
 * order along each line. Every case runs on a fresh joiner and on a restarted one, and both must
 * give the same lines in the same order and direction.
 */
#include "Penloom/geometry/contours/ContourJoiner.h"

#include "tests/support/PathHelpers.h"

namespace penloom {
namespace {

using namespace platform;
using namespace test;

using Keys = std::vector<std::size_t>;

/// Joins segments given as pairs of keys and returns the keys along each line; `restarted`, after other segments
/// that leave open ends on many keys, forgotten by a restart.
std::vector<Keys> joined(const std::vector<Keys>& segments, bool restarted = false) {
    const auto crossing = [](std::size_t key) { return ContourJoiner::Crossing{key, {static_cast<double>(key), 0}}; };
    // The joiner to be restarted is given 4 and sees keys up to 3. Only after restart(10) do the
    // cases' keys, up to 9, arrive.
    ContourJoiner joiner(restarted ? 4 : 10);
    if (restarted) {
        joiner.addSegment(crossing(1), crossing(2));
        joiner.addSegment(crossing(3), crossing(2));
        joiner.restart(10);
    }
    for (const Keys& segment : segments)
        joiner.addSegment(crossing(segment[0]), crossing(segment[1]));
    std::vector<Keys> lines;
    for (const Polyline& line : joiner.polylines()) {
        lines.emplace_back();
        for (const Point point : line)
            lines.back().push_back(static_cast<std::size_t>(point.x));
    }
    return lines;
}

TEST(ContourJoinerTest, KeepsThePlaceAndDirectionOfTheLineThatASegmentStartsFrom) {
    const struct {
        const char* name;
        std::vector<Keys> segments;
        std::vector<Keys> lines;
    } cases[] = {
        {"extends either end", {{3, 4}, {2, 3}, {2, 1}, {4, 5}, {6, 5}}, {{1, 2, 3, 4, 5, 6}}},
        {"closes", {{1, 2}, {2, 3}, {1, 3}}, {{1, 2, 3, 1}}},
        {"start to end", {{1, 2}, {3, 4}, {1, 4}}, {{3, 4, 1, 2}}},
        {"start to start", {{1, 2}, {3, 4}, {1, 3}}, {{4, 3, 1, 2}}},
        {"end to end", {{1, 2}, {3, 4}, {2, 4}}, {{1, 2, 4, 3}}},
        {"end to start", {{1, 2}, {3, 4}, {2, 3}}, {{1, 2, 3, 4}}},
        {"the later place", {{1, 2}, {8, 9}, {3, 4}, {4, 2}}, {{8, 9}, {3, 4, 2, 1}}},
        {"extends and closes after a join", {{1, 2}, {3, 4}, {1, 3}, {4, 5}, {2, 5}}, {{5, 4, 3, 1, 2, 5}}},
    };
    for (const auto& c : cases)
        for (const bool restarted : {false, true})
            EXPECT_EQ(joined(c.segments, restarted), c.lines) << c.name << (restarted ? ", restarted" : "");
}

}  // namespace
}  // namespace penloom
