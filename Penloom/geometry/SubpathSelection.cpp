#include "Penloom/geometry/SubpathSelection.h"

namespace penloom {
namespace {

using platform::Path;
using platform::PathVerb;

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

}  // namespace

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
