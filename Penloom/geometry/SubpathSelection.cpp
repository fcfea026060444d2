#include "Penloom/geometry/SubpathSelection.h"

#include <bit>
#include <algorithm>
#include <unordered_map>

namespace penloom {
namespace {

using platform::Path;
using platform::PathVerb;
using platform::Point;

/// Word `index` of the SplitMix64 sequence.
std::uint64_t splitMix64(std::uint64_t seed, std::uint64_t index) {
    std::uint64_t z = seed + index * 0x9e3779b97f4a7c15;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

void append(Path& path, const platform::PathElement& element) {
    const auto& points = element.points;
    switch (element.verb) {
    case PathVerb::move:
        return path.moveTo(points[0]);
    case PathVerb::line:
        return path.lineTo(points[0]);
    case PathVerb::quad:
        return path.quadTo(points[0], points[1]);
    case PathVerb::cubic:
        return path.cubicTo(points[0], points[1], points[2]);
    case PathVerb::close:
        return path.close();
    }
}

/// A subpath: its verbs and points, as spans into its path.
struct SubpathView {
    std::span<const PathVerb> verbs;
    std::span<const Point> points;

    bool operator==(const SubpathView& other) const {
        return std::ranges::equal(verbs, other.verbs) && std::ranges::equal(points, other.points);
    }
};

std::vector<SubpathView> subpathViews(const Path& path) {
    std::vector<SubpathView> views;
    const std::span<const PathVerb> verbs = path.verbs();
    const std::span<const Point> points = path.points();
    std::size_t point = 0;
    for (std::size_t verb = 0; verb < verbs.size(); ++verb) {
        if (verbs[verb] == PathVerb::move)
            views.push_back({verbs.subspan(verb, 0), points.subspan(point, 0)});
        SubpathView& current = views.back();
        current.verbs = {current.verbs.data(), current.verbs.size() + 1};
        const std::size_t count = verbs[verb] == PathVerb::quad    ? 2
                                  : verbs[verb] == PathVerb::cubic ? 3
                                  : verbs[verb] == PathVerb::close ? 0
                                                                   : 1;
        current.points = {current.points.data(), current.points.size() + count};
        point += count;
    }
    return views;
}

std::size_t hashOf(const SubpathView& view) {
    std::uint64_t hash = 0xcbf29ce484222325 ^ view.verbs.size();
    const auto mix = [&hash](std::uint64_t word) { hash = (hash ^ word) * 0x100000001b3; };
    for (const Point point : view.points) {
        mix(std::bit_cast<std::uint64_t>(point.x + 0.0));
        mix(std::bit_cast<std::uint64_t>(point.y + 0.0));
    }
    return static_cast<std::size_t>(hash);
}

}  // namespace

Path keepingSubpaths(const Path& path, const std::function<bool(std::size_t)>& keeps) {
    Path kept;
    std::size_t index = 0;
    bool isKept = false;
    for (const platform::PathElement element : path) {
        if (element.verb == PathVerb::move)
            isKept = keeps(index++);
        if (isKept)
            append(kept, element);
    }
    return kept;
}

std::optional<std::vector<bool>> subpathsOfPart(const Path& part, const Path& figure) {
    const std::vector<SubpathView> whole = subpathViews(figure);
    // Equal subpaths are taken in path order.
    std::unordered_map<std::size_t, std::vector<std::size_t>> byHash;
    for (std::size_t i = 0; i < whole.size(); ++i)
        byHash[hashOf(whole[i])].push_back(i);
    std::vector<bool> held(whole.size(), false);
    for (const SubpathView& view : subpathViews(part)) {
        const auto found = byHash.find(hashOf(view));
        if (found == byHash.end())
            return std::nullopt;
        std::vector<std::size_t>& candidates = found->second;
        const auto match = std::ranges::find_if(candidates, [&](std::size_t i) { return !held[i] && whole[i] == view; });
        if (match == candidates.end())
            return std::nullopt;
        held[*match] = true;
    }
    return held;
}

Path selectingSubpaths(const Path& path, std::int64_t part, std::int64_t classCount,
                       std::optional<std::uint64_t> seed) {
    if (classCount < 2)
        return path;

    Path selection;
    std::uint64_t index = 0;
    bool isKept = false;
    for (const platform::PathElement element : path) {
        if (element.verb == PathVerb::move) {
            const std::uint64_t ticket = seed ? splitMix64(*seed, index) : index;
            isKept = ticket % static_cast<std::uint64_t>(classCount) == static_cast<std::uint64_t>(part);
            ++index;
        }
        if (isKept)
            append(selection, element);
    }
    return selection;
}

}  // namespace penloom
