/*
 * Builds the outline of an SVG shape element in its own user units; the importer applies transform
 * and style afterwards. `shapePath` picks a builder by element name, and the builders read their
 * attributes through `number` or `parsePoints`. No path means that the element is not a shape or
 * that its size or points rule it out, and the importer then neither draws nor counts it.
 */
#include "Penloom/svg/import/SVGShapes.h"

#include "Penloom/svg/syntax/PathData.h"
#include "Penloom/svg/syntax/SVGLength.h"
#include "Penloom/svg/syntax/Tokens.h"

namespace penloom::svg {

using platform::Path;
using platform::Point;
using platform::XMLElement;

namespace {

/// An attribute in user units; 0 when it is absent or unreadable, which also rules out a shape that needs it as a size.
double number(const XMLElement& element, std::string_view attribute) {
    return parseLength(element.attribute(attribute).value_or("")).value_or(SVGLength{}).value;
}

Path linePath(const XMLElement& element) {
    Path path;
    // A missing coordinate is 0, so a line gives a path whatever its attributes hold.
    path.moveTo({number(element, "x1"), number(element, "y1")});
    path.lineTo({number(element, "x2"), number(element, "y2")});
    return path;
}

std::optional<Path> pointsPath(const XMLElement& element, bool closed) {
    const std::vector<Point> points = parsePoints(element.attribute("points").value_or(""));
    // One point gives no segment to draw.
    if (points.size() < 2)
        return std::nullopt;
    Path path;
    path.addLines(points, closed);
    return path;
}

std::optional<Path> rectPath(const XMLElement& element) {
    const platform::Rect rect{number(element, "x"), number(element, "y"), number(element, "width"),
                              number(element, "height")};
    if (rect.width <= 0 || rect.height <= 0)
        return std::nullopt;
    const double rx = number(element, "rx");
    const double ry = number(element, "ry");
    Path path;
    // A radius given alone serves both axes: rx = 5 without ry gives 5 and 5. With neither, both
    // are 0 and the corners stay square.
    path.addRoundedRect(rect, rx > 0 ? rx : ry, ry > 0 ? ry : rx);
    return path;
}

std::optional<Path> ellipsePath(const XMLElement& element, double rx, double ry) {
    if (rx <= 0 || ry <= 0)
        return std::nullopt;
    Path path;
    // `centeredAt` takes a full size, hence the doubled radii: a radius of 5 makes a box 10 wide.
    path.addEllipse(platform::Rect::centeredAt({number(element, "cx"), number(element, "cy")}, {2 * rx, 2 * ry}));
    return path;
}

}  // namespace

std::optional<Path> shapePath(const XMLElement& element) {
    const std::string_view name = element.localName();
    if (name == "path")
        return parsePathData(element.attribute("d").value_or(""));
    if (name == "line")
        return linePath(element);
    // The two elements differ in whether the last point is joined to the first.
    if (name == "polyline" || name == "polygon")
        return pointsPath(element, name == "polygon");
    if (name == "rect")
        return rectPath(element);
    if (name == "circle")
        return ellipsePath(element, number(element, "r"), number(element, "r"));
    if (name == "ellipse")
        return ellipsePath(element, number(element, "rx"), number(element, "ry"));
    return std::nullopt;
}

std::vector<Point> parsePoints(std::string_view text) {
    const std::vector<double> numbers = parseNumberList(text);
    std::vector<Point> points;
    points.reserve(numbers.size() / 2);
    // An odd last number is ignored: 5 numbers give 2 points. Adding to the index, rather than
    // subtracting from the unsigned size, keeps an empty list from wrapping around.
    for (std::size_t index = 0; index + 1 < numbers.size(); index += 2)
        points.push_back({numbers[index], numbers[index + 1]});
    return points;
}

}  // namespace penloom::svg
