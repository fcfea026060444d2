/*
 * Turns the JSON doodle pack into point lists with their bounds and keeps one shared copy for the
 * program. Control runs from pack through loadPack and decodePack to fromRecord, which handles one
 * drawing at a time. Bad strokes and drawings are dropped on the way, while document errors travel
 * up as exceptions until loadPack turns them into an empty pack.
 */
#include "Penloom/engines/doodles/DoodleShape.h"

#include "platform/system/Bundle.h"

#include <limits>

namespace penloom {

using platform::JsonReader;
using platform::Point;

namespace {

constexpr std::string_view kPackResource = "data/doodles.json";

/// A stroke's points, or none unless it is exactly [xs, ys] of one non-zero length.
std::optional<std::vector<Point>> strokeFrom(const JsonReader& stroke) {
    const auto coordinates = stroke.as<std::vector<std::vector<double>>>();
    // The size test comes first because the later ones index both arrays.
    if (coordinates.size() != 2 || coordinates[0].empty() || coordinates[0].size() != coordinates[1].size())
        return std::nullopt;
    std::vector<Point> points;
    points.reserve(coordinates[0].size());
    for (std::size_t i = 0; i < coordinates[0].size(); ++i)
        points.push_back({coordinates[0][i], coordinates[1][i]});
    return points;
}

}  // namespace

std::optional<DoodleShape> DoodleShape::fromRecord(const JsonReader& record) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    // The extremes start inverted so that the first point replaces them. Points (2, 5) and (6, 1)
    // end as origin (2, 1) and size 4 by 4. If no coordinate on an axis compares as a number, its
    // extremes stay inverted and the drawing is rejected below.
    double minX = kLargest, minY = kLargest, maxX = -kLargest, maxY = -kLargest;
    DoodleShape shape;
    for (const JsonReader& element : record.at("strokes").elements()) {
        auto stroke = strokeFrom(element);
        if (!stroke)
            continue;
        for (const Point& p : *stroke) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
        // The stroke is moved from here, so its points must be measured before this line.
        shape.strokes.push_back(std::move(*stroke));
    }
    if (shape.strokes.empty() || minX > maxX || minY > maxY)
        return std::nullopt;
    shape.bounds = {minX, minY, maxX - minX, maxY - minY};
    return shape;
}

std::vector<DoodleShape> DoodleShape::decodePack(std::string_view json) {
    const platform::JsonValue root = platform::JsonValue::parse(json);
    std::vector<DoodleShape> shapes;
    for (const JsonReader& record : JsonReader(root).at("doodles").elements())
        if (auto shape = fromRecord(record))
            shapes.push_back(std::move(*shape));
    return shapes;
}

std::vector<DoodleShape> DoodleShape::loadPack(const platform::Bundle& bundle) {
    try {
        return decodePack(bundle.read(std::string(kPackResource)));
    } catch (const std::exception&) {
        // A program without its pack draws empty doodle layers rather than failing.
        return {};
    }
}

const DoodleShape::Pack& DoodleShape::pack() {
    // A function-local static is initialised once even when several threads arrive together; the
    // others wait for the load to finish.
    static const Pack shared = std::make_shared<const std::vector<DoodleShape>>(loadPack(platform::Bundle::main()));
    return shared;
}

}  // namespace penloom
