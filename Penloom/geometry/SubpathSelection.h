#pragma once

#include "platform/graphics/Path.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace penloom {

/// Deals the subpaths into `classCount` classes and keeps those of class `part`: in turn without a seed, reproducibly
/// at random with one. Fewer than two classes give the path unchanged; a `part` out of range gives an empty path.
[[nodiscard]] platform::Path selectingSubpaths(const platform::Path& path, std::int64_t part, std::int64_t classCount,
                                               std::optional<std::uint64_t> seed = std::nullopt);

/// The class that `selectingSubpaths` deals subpath `index` into.
[[nodiscard]] std::int64_t dealtClass(std::uint64_t index, std::int64_t classCount, std::optional<std::uint64_t> seed);

/// What a part of a path holds of each of its subpaths: all of it, none, or some of its segments (the steps after its
/// move, in order).
struct HeldSubpaths {
    std::vector<bool> held;  ///< Per subpath: whether any of it is held.
    /// Per subpath held only in pieces, one mark per segment; empty for a subpath held whole or not at all.
    std::vector<std::vector<bool>> pieces;

    /// The segment marks of a subpath held in pieces; null for one held whole or not at all.
    [[nodiscard]] const std::vector<bool>* piecesOf(std::size_t subpath) const {
        return subpath < pieces.size() && !pieces[subpath].empty() ? &pieces[subpath] : nullptr;
    }
};

/// What `selectingSubpaths(figure, part, classCount, seed)` keeps of `figure`: the subpaths dealt into class `part`,
/// each whole, told apart by their place where the figure draws equal subpaths.
[[nodiscard]] HeldSubpaths selectedSubpaths(const platform::Path& figure, std::int64_t part, std::int64_t classCount,
                                            std::optional<std::uint64_t> seed = std::nullopt);

/// For each subpath of `figure`, what `part` holds of it, each subpath of `part` standing for one of `figure` or for a
/// run of its segments; none when a subpath of `part` has no equal left in `figure`.
[[nodiscard]] std::optional<HeldSubpaths> subpathsOfPart(const platform::Path& part, const platform::Path& figure);

/// For each subpath of `figure`, the segments that `part` draws too, in either direction and to a millionth of a
/// point, each segment of `part` standing for at most one of `figure` and one of `figure` for any number of `part`;
/// segments of `part` that `figure` does not draw stand for none. None when no segment of `part` is in `figure`.
[[nodiscard]] std::optional<HeldSubpaths> segmentsOfPart(const platform::Path& part, const platform::Path& figure);

/// What `held` holds of `path`: its subpaths held whole, and the runs of held segments of those held in pieces.
[[nodiscard]] platform::Path keepingHeld(const platform::Path& path, const HeldSubpaths& held);

/// As `keepingHeld`, with what is held of a closed subpath cut open joined across its start: its runs begin after
/// its first gap. Segments that draw nothing are left out of a subpath held in pieces, so no run is a lone dot.
[[nodiscard]] platform::Path keepingHeldJoined(const platform::Path& path, const HeldSubpaths& held);

/// The first drawing of each segment of `path`, in either direction and to a millionth of a point: the segments that
/// an earlier one draws again are not held. None when no segment is drawn twice. Segments that draw nothing are held.
[[nodiscard]] std::optional<HeldSubpaths> firstDrawings(const platform::Path& path);

}  // namespace penloom
