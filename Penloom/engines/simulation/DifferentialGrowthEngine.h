#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/engines/simulation/DifferentialGrowthParameters.h"

#include <set>
#include <vector>

namespace penloom {

class SeededGenerator;

/// Curves of nodes that grow inside the rectangle: each node is pulled to its neighbours' midpoint, pushed from
/// nearby nodes and held in by soft walls; long edges gain midpoints, short ones lose nodes, and one random edge per
/// step gets a sideways bump. Drawn as smooth cubic curves fitted into the rectangle.
///
/// A step of enough nodes computes its forces in one band for each processor the process may use, while the threads
/// gain, or for each processor that `ChunkedRange::assumeProcessors` assumes, whatever they gain: only how a step is
/// cut changes, never what it computes.
struct DifferentialGrowthEngine final : PatternEngine, DifferentialGrowthParameters {
    /// One growing curve.
    struct Group {
        std::vector<platform::Point> nodes;
        bool closed = false;
        std::set<std::int64_t> pinnedIndices;  ///< Never move, never removed.
        platform::Point seedCentre;            ///< Where recentring brings the centroid back.

        bool operator==(const Group&) const = default;
    };

    DifferentialGrowthEngine() = default;
    explicit DifferentialGrowthEngine(const DifferentialGrowthParameters& parameters)
        : DifferentialGrowthParameters(parameters) {}

    [[nodiscard]] platform::Path generatePath(const platform::Rect& rect,
                                              const platform::CancellationToken& cancellation) const override;

    /// The start curves inside `rect` inset by 12 mm.
    [[nodiscard]] std::vector<Group> makeSeedGroups(SeededGenerator& random, const platform::Rect& rect) const;

    /// Drops nodes between two short edges and puts midpoints into long ones (`minEdge`, `maxEdge` in points). A
    /// node goes only when its predecessor stays, and a group keeps at least 3 nodes.
    static void resampleGroup(Group& group, bool allowInsertion, double maxEdge, double minEdge);

    /// Whether the force search may take four entries at a time on processors that can (the default); the plain loop
    /// finds the same forces. For the whole process, so that the two can be compared.
    static void allowFourAtATime(bool allowed);
    /// The most bands that one step of the growth that ended last (on any thread) computed its forces in: 1 where no
    /// step shared its work, 0 before any step. For the whole process, so that a comparison of growths in bands and in
    /// one can tell that it had bands.
    [[nodiscard]] static std::size_t mostBandsOfLastGrowth();
};

}  // namespace penloom
