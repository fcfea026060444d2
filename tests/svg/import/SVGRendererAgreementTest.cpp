/*
 * Checks the importer against an independent renderer. Each fixture is rasterised by rsvg-convert
 * and also parsed by SVGAsset::parseStrokes, and both results are compared as sets of points in
 * millimetres. Document size and bounding box come first; then the imported path is sampled about
 * once a pixel and searched for points far from ink, and the ink for points far from the path.
 * Both directions are needed, since one finds surplus strokes and the other finds missing ones.
 */
#include "Penloom/svg/SVGAsset.h"
#include "platform/base/Conversion.h"
#include "platform/graphics/BoundsBuilder.h"
#include "platform/graphics/CubicBezier.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/Fixtures.h"
#include "tests/support/GraphicsMatchers.h"
#include "tests/support/Tools.h"

#include <cairo.h>

#include <algorithm>
#include <unordered_map>

// The fixtures use hairlines, so the rendered ink stands for the centre lines that the importer gives.
namespace penloom {
namespace {

using platform::CubicBezier;
using platform::PathVerb;
using platform::Point;

// Serves as the limit for sizes, bounds and point distances, and as the cell width in firstStray.
// It spans four pixels of 0.025 mm.
constexpr double kToleranceMM = 0.1;
constexpr int kDotsPerInch = 1016;
constexpr double kPixelMM = 25.4 / kDotsPerInch;
// About a quarter of full alpha, so faintly covered pixels at the edge of a hairline do not count
// as ink.
constexpr std::uint32_t kInkAlpha = 64;

struct Rendering {
    platform::Size sizeMM;
    std::vector<Point> ink;  ///< Centres of the inked pixels, in millimetres.
};

// Rasterises `file` with the external tool and reads the PNG back. The EXPECT records a failed run
// without stopping; cairo then hands back an error surface, not null, for a PNG it cannot read.
Rendering render(const std::filesystem::path& file) {
    const platform::TemporaryDirectory folder;
    const std::string png = folder.path() / "rendered.png";
    const std::string dpi = std::to_string(kDotsPerInch);
    EXPECT_EQ(test::runTool({"rsvg-convert", "--dpi-x", dpi, "--dpi-y", dpi, "--output", png, file}).exitCode, 0);

    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> image(
        cairo_image_surface_create_from_png(png.c_str()), cairo_surface_destroy);
    const int width = cairo_image_surface_get_width(image.get());
    const int height = cairo_image_surface_get_height(image.get());
    // A 32-bit cairo pixel is one native-endian word with alpha in the top byte. Such rows have no
    // padding, so a single pointer can run through the whole image without the stride.
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(image.get()));
    Rendering rendering{{width * kPixelMM, height * kPixelMM}};
    // The half moves from a pixel's corner to its centre: column 3 of row 0 gives (0.0875, 0.0125)
    // mm.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, ++pixel)
            if (*pixel >> 24 >= kInkAlpha)
                rendering.ink.push_back(Point{x + 0.5, y + 0.5} * kPixelMM);
    return rendering;
}

/// Points along a path, about a pixel apart.
std::vector<Point> samplesAlong(const platform::Path& path) {
    std::vector<Point> samples;
    // `start` is where the subpath began, which a close returns to; `current` is where the next
    // segment begins.
    Point start, current;
    for (const auto [verb, points] : path) {
        const Point end = verb == PathVerb::close ? start : points.back();
        // Moving `current` too turns the move into a segment of no length, so the jump between
        // subpaths gets no samples along it.
        if (verb == PathVerb::move)
            start = current = end;
        // A line becomes a quadratic with its control halfway, which keeps its samples evenly
        // spaced. One curve type then serves all verbs.
        const CubicBezier curve = verb == PathVerb::cubic
                                      ? CubicBezier{current, points[0], points[1], end}
                                      : CubicBezier::fromQuadratic(
                                            current, verb == PathVerb::quad ? points[0] : lerp(current, end, 0.5), end);
        // The control polygon is never shorter than its curve, so a step count based on it does
        // not undersample on average. A 1 mm line gets about 41 steps.
        const double hullLength = distance(current, curve.control1) + distance(curve.control1, curve.control2) +
                                  distance(curve.control2, end);
        // The added 1 keeps the division below valid for a segment of no length.
        const int steps = 1 + platform::saturatingCast<int>(hullLength / kPixelMM);
        for (int step = 0; step <= steps; ++step)
            samples.push_back(curve.at(static_cast<double>(step) / steps));
        current = end;
    }
    return samples;
}

/// The first of `points` that has none of `others` within the tolerance. The others are filed by cells as wide as
/// the tolerance, so that any within it lies in the cell of the point or one next to it.
std::optional<Point> firstStray(const std::vector<Point>& points, const std::vector<Point>& others) {
    // Rounding down keeps cells equally wide across zero: −0.05 falls in cell −1, where truncation
    // would put it in cell 0 with 0.05.
    const auto cell = [](double v) { return static_cast<std::int64_t>(std::floor(v / kToleranceMM)); };
    const auto key = [](std::int64_t column, std::int64_t row) {
        // Negative indices wrap to 32 bits. Cells that share a key through wrapping merely add
        // candidates, because the distance is still checked.
        return std::uint64_t(std::uint32_t(column)) << 32 | std::uint32_t(row);
    };
    std::unordered_map<std::uint64_t, std::vector<Point>> cells;
    for (const Point other : others)
        cells[key(cell(other.x), cell(other.y))].push_back(other);
    const auto hasNeighbour = [&](Point point) {
        for (std::int64_t column = cell(point.x) - 1; column <= cell(point.x) + 1; ++column)
            for (std::int64_t row = cell(point.y) - 1; row <= cell(point.y) + 1; ++row)
                if (const auto found = cells.find(key(column, row)); found != cells.end())
                    for (const Point other : found->second)
                        if (distance(other, point) <= kToleranceMM)
                            return true;
        return false;
    };
    // With no `points` there is no stray, whereas with no `others` the first point is one.
    for (const Point point : points)
        if (!hasNeighbour(point))
            return point;
    return std::nullopt;
}

TEST(SVGImporterTest, AgreesWithARealRenderer) {
    SKIP_WITHOUT_TOOL("rsvg-convert");
    for (const char* name : {"arcs", "curves", "shapes", "transforms", "view_box_meet", "view_box_slice", "units"}) {
        SCOPED_TRACE(name);
        const auto file = test::fixturePath("svg") / (std::string(name) + ".svg");
        const SVGDrawing drawing = SVGAsset::parseStrokes(test::contentsOf(file));
        const Rendering rendering = render(file);
        EXPECT_NEAR(drawing.widthMM, rendering.sizeMM.width, kToleranceMM);
        EXPECT_NEAR(drawing.heightMM, rendering.sizeMM.height, kToleranceMM);

        // The image does not tell strokes apart, so they are joined into one path before
        // comparing.
        platform::Path strokes;
        for (const ParsedStroke& stroke : drawing.strokes)
            strokes.addPath(stroke.path);
        platform::BoundsBuilder inkBounds;
        for (const Point point : rendering.ink)
            inkBounds.add(point);
        EXPECT_THAT(strokes.boundingBox(), test::rectNear(inkBounds.rect(), kToleranceMM));

        const std::vector<Point> samples = samplesAlong(strokes);
        EXPECT_EQ(firstStray(samples, rendering.ink), std::nullopt) << "imported but not rendered";
        EXPECT_EQ(firstStray(rendering.ink, samples), std::nullopt) << "rendered but not imported";
    }
}

}  // namespace
}  // namespace penloom
