/*
 * Builds the SVG as one growing string: a header, then a group for each run of neighbouring
 * entries that share a groupID, with one path element per entry. A single PlotterGeometry serves
 * all entries, and its tolerance also decides which polylines are written as closed.
 */
#include "Penloom/export/writers/SVGExporter.h"

#include "Penloom/export/writers/PlotterGeometry.h"
#include "platform/base/Conversion.h"
#include "platform/base/NumberText.h"
#include "platform/text/Unicode.h"

#include <fmt/core.h>

#include <algorithm>

namespace penloom {
using namespace platform;
namespace {

constexpr int kDecimals = 4;
// Only sizes the reservation in appendPathData; if points take more text, the string grows as
// usual.
constexpr std::size_t kBytesPerPoint = 20;

std::string number(double value) {
    return formatFixed(value, kDecimals);
}

std::string hexColor(const Color& color) {
    // Components count from 0 to 1: 0.5 gives 127.5, which rounds to 128 and is written as 80.
    const auto byte = [](double component) { return saturatingCast<std::uint8_t>(std::round(component * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(color.red), byte(color.green), byte(color.blue));
}

/// XML has no way to write the others, not even escaped.
bool isXmlCharacter(char32_t character) {
    if (character < U' ')
        return character == U'\t' || character == U'\n' || character == U'\r';
    return character != U'\uFFFE' && character != U'\uFFFF';
}

/// A layer's name as it stands in a label attribute.
std::string labelText(std::string_view name) {
    // Works on code points, so a character beyond ASCII stays whole. Spaces and characters that
    // XML forbids become underscores: "A < B" gives "A_&lt;_B".
    std::u32string label;
    for (const char32_t character : toCodePoints(name)) {
        if (character == U'&')
            label += U"&amp;";
        else if (character == U'<')
            label += U"&lt;";
        else if (character == U'>')
            label += U"&gt;";
        else if (character == U'"')
            label += U"&quot;";
        else
            label += character != U' ' && isXmlCharacter(character) ? character : U'_';
    }
    return fromCodePoints(label);
}

std::string header(const ExportSnapshot& snapshot) {
    const std::string backgroundStyle =
        snapshot.hasWhiteBackground()
            ? ""
            : fmt::format("\n     style=\"background-color:{}\"", hexColor(snapshot.backgroundColor));
    // The viewBox repeats the size in millimetres, so one user unit is one millimetre and the path
    // coordinates need no scaling.
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg"
     xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
     width="{0}mm"
     height="{1}mm"
     viewBox="0 0 {0} {1}"{2}>
)",
                       number(snapshot.paperWidthMM), number(snapshot.paperHeightMM), backgroundStyle);
}

void appendPoint(std::string& out, char prefix, Point point) {
    out += prefix;
    appendFixed(out, point.x, kDecimals);
    out += ' ';
    appendFixed(out, point.y, kDecimals);
}

void appendSubpath(std::string& out, const Polyline& stroke, double closeTolerance) {
    // When the ends nearly meet, the last point is dropped and Z draws the closing side: four
    // points with equal ends give M, L, one more point and Z. Two points do not count as closed,
    // or a very short line would lose its end.
    const bool isClosed = stroke.size() > 2 && distance(stroke.front(), stroke.back()) < closeTolerance;
    const std::size_t count = stroke.size() - (isClosed ? 1 : 0);
    // An empty polyline has no first point, so none may reach this line.
    appendPoint(out, 'M', stroke[0]);
    // Only the second point needs an L, since SVG applies a command to the coordinate pairs that
    // follow it.
    for (std::size_t i = 1; i < count; ++i)
        appendPoint(out, i == 1 ? 'L' : ' ', stroke[i]);
    if (isClosed)
        out += 'Z';
}

void appendPathData(std::string& out, const std::vector<Polyline>& strokes, double closeTolerance) {
    std::size_t pointCount = 0;
    for (const Polyline& stroke : strokes)
        pointCount += stroke.size();
    out.reserve(out.size() + pointCount * kBytesPerPoint);
    for (const Polyline& stroke : strokes)
        appendSubpath(out, stroke, closeTolerance);
}

void appendPathElement(std::string& out, const LayerExportSnapshot& layer, const PlotterGeometry& geometry) {
    out += "    <path d=\"";
    appendPathData(out, geometry.strokes(layer), geometry.toleranceMM());
    out += fmt::format(R"("
          fill="none"
          stroke="{}"
          stroke-width="{}"
          stroke-linecap="{}"
          stroke-linejoin="round")",
                       hexColor(layer.lineColor), number(layer.penWidthMM()), caseName(layer.lineCap));
    if (PlotterGeometry::needsDashPattern(layer))
        out += fmt::format("\n                      stroke-dasharray=\"{},{}\"", number(layer.dashPatternMM[0]),
                           number(layer.dashPatternMM[1]));
    out += "/>\n";
}

}  // namespace

std::string SVGExporter::svgString(const ExportSnapshot& snapshot) {
    const PlotterGeometry geometry(snapshot);
    std::string out = header(snapshot);
    int groupNumber = 0;
    // The inner loop advances the iterator. It takes at least one step, because the first entry
    // matches its own groupID. A groupID that comes back after a different one opens a new group
    // with the next number, labelled with the name of that run's first entry.
    for (auto entry = snapshot.layers.begin(); entry != snapshot.layers.end();) {
        out += fmt::format("  <g inkscape:groupmode=\"layer\" inkscape:label=\"{}-{}\">\n", ++groupNumber,
                           labelText(entry->name));
        for (const Uuid groupID = entry->groupID; entry != snapshot.layers.end() && entry->groupID == groupID; ++entry)
            appendPathElement(out, *entry, geometry);
        out += "  </g>\n";
    }
    out += "</svg>";
    return out;
}

}  // namespace penloom
