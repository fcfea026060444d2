/*
 * Checks the way from SVG text to plottable strokes in millimetres: units, transforms, inherited
 * style, colours, which elements are walked, and which input is refused. Most tests call
 * SVGAsset::parseStrokes() on a small drawing and compare paths as text rounded to three decimals,
 * so tiny floating-point errors do not matter. Two outcomes are kept apart: a stroke that cannot
 * be plotted is left out quietly, while a file that gives no drawing throws an SVGParseError with
 * its kind.
 */
#include "Penloom/svg/SVGAsset.h"
#include "Penloom/svg/SVGLimits.h"
#include "Penloom/svg/syntax/SVGColor.h"
#include "tests/svg/PathText.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace penloom {
namespace {

using platform::Color;
using platform::LineCap;
using testing::ElementsAre;
using testing::HasSubstr;
using Kind = SVGParseError::Kind;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

// The colour sits on the root and is inherited, so the content yields strokes without naming one.
std::string redDrawing(const std::string& content) {
    return "<svg stroke='red'>" + content + "</svg>";
}

/// The paths of a drawing's strokes, in order.
std::vector<std::string> pathsOf(const std::string& data) {
    std::vector<std::string> paths;
    // Looping over the member of the temporary drawing directly keeps the whole drawing alive
    // until the loop ends.
    for (const ParsedStroke& stroke : SVGAsset::parseStrokes(data).strokes)
        paths.push_back(test::pathText(stroke.path));
    return paths;
}

std::string repeated(std::string_view text, std::size_t count) {
    std::string result;
    while (count--)
        result += text;
    return result;
}

void expectFailure(const std::string& data, Kind kind, const char* detail = "") {
    // The failure message shows only the start of the input, since some inputs run to hundreds of
    // thousands of characters.
    EXPECT_THAT(
        [&] { (void)SVGAsset::parseStrokes(data); },
        testing::Throws<SVGParseError>(testing::AllOf(testing::Property(&SVGParseError::kind, kind),
                                                      testing::Property(&SVGParseError::what, HasSubstr(detail)))))
        << data.substr(0, 100);
}

TEST(SVGImporterTest, ConvertsToMillimetresFromTheViewBoxCorner) {
    const SVGDrawing drawing = SVGAsset::parseStrokes(R"(<?xml version="1.0"?>
        <!DOCTYPE svg PUBLIC "-//W3C//DTD SVG 1.1//EN" "http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd">
        <svg xmlns="http://www.w3.org/2000/svg" width="100mm" height="50mm" viewBox="-10 20 200 100">
          <line x1="-10" y1="20" x2="190" y2="120" stroke="blue"/>
        </svg>)");
    EXPECT_EQ(drawing.widthMM, 100);
    EXPECT_EQ(drawing.heightMM, 50);
    ASSERT_EQ(drawing.strokes.size(), 1u);
    const ParsedStroke& stroke = drawing.strokes[0];
    // The width of 100 mm over 200 units gives 0.5 mm per unit. The end (190, 120) lies 200 and
    // 100 units from the corner (-10, 20), hence 100 and 50 mm.
    EXPECT_EQ(test::pathText(stroke.path), "M0,0 L100,50");
    EXPECT_EQ(stroke.color, kBlue);
    // Without a stroke-width the default of one unit applies, and it is scaled like the
    // coordinates.
    EXPECT_EQ(stroke.widthMM, 0.5);
    EXPECT_TRUE(stroke.dashPatternMM.empty());
    EXPECT_EQ(stroke.lineCap, LineCap::butt);
}

// Such sizes are errors in SVG; they count as missing, so the drawing is neither mirrored nor collapsed.
TEST(SVGImporterTest, ANegativeOrZeroSizeCountsAsMissing) {
    struct Case {
        const char* root;
        double widthMM;
        double heightMM;
        const char* path = "M10,20 L30,40";  // the drawing's own coordinates
    };
    // Width and height fall back separately, first to the view box and then to A4, 210 × 297. The
    // scale follows the width: in the second case 100 mm over 200 units halves the line to "M5,10
    // L15,20", while the bad height becomes the view box's 100. In the first, the width falls back
    // to 200, so the scale is 1 even though the height stays 50. A view box with a zero or
    // negative side is ignored, which leaves one unit per millimetre.
    const Case cases[] = {
        {R"(width="-100mm" height="50mm" viewBox="0 0 200 100")", 200, 50},
        {R"(width="100mm" height="-50mm" viewBox="0 0 200 100")", 100, 100, "M5,10 L15,20"},
        {R"(width="0" height="0")", 210, 297},
        {R"(width="0mm" height="40mm")", 210, 40},
        {R"(width="100mm" height="100mm" viewBox="0 0 -200 100")", 100, 100},
        {R"(width="100mm" height="100mm" viewBox="0 0 200 -100")", 100, 100},
        {R"(width="100mm" height="100mm" viewBox="0 0 0 100")", 100, 100},
        {R"(viewBox="0 0 0 0")", 210, 297},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.root);
        const SVGDrawing drawing = SVGAsset::parseStrokes(
            fmt::format(R"(<svg {} stroke="red"><line x1="10" y1="20" x2="30" y2="40"/></svg>)", c.root));
        EXPECT_EQ(drawing.widthMM, c.widthMM);
        EXPECT_EQ(drawing.heightMM, c.heightMM);
        ASSERT_EQ(drawing.strokes.size(), 1u);
        EXPECT_EQ(test::pathText(drawing.strokes[0].path), c.path);
    }
}

TEST(SVGImporterTest, NestedTransformsMovePathsAndScaleWidthsAndDashes) {
    const SVGDrawing drawing =
        SVGAsset::parseStrokes(redDrawing("<g transform='scale(2 8)' stroke-width='3' stroke-dasharray='1 2'><line "
                                          "x2='1' transform='translate(1 1)'/></g>"
                                          "<line transform='scale(0)'/>"));
    ASSERT_EQ(drawing.strokes.size(), 2u);
    // The inner translation applies first: (0, 0) to (1, 0) becomes (1, 1) to (2, 1), and scaling
    // by 2 and 8 gives (2, 8) to (4, 8).
    EXPECT_EQ(test::pathText(drawing.strokes[0].path), "M2,8 L4,8");
    // An uneven scale has no single factor for widths, so the geometric mean is used: the root of
    // 2 × 8 is 4, and 3 × 4 = 12. The dashes 1 and 2 become 4 and 8 in the same way.
    EXPECT_EQ(drawing.strokes[0].widthMM, 12);
    EXPECT_THAT(drawing.strokes[0].dashPatternMM, ElementsAre(4, 8));
    // A scale of zero must not shrink the pen to nothing: the default width of 1 stays.
    EXPECT_EQ(drawing.strokes[1].widthMM, 1);
}

TEST(SVGImporterTest, StyleOverridesAttributesWhichOverrideTheParent) {
    // The defaults are what the line inherits, red from the root and the rest from the group, so a
    // row names only what its attributes change.
    struct Case {
        std::string attributes;
        Color color = kRed;
        double width = 2;
        std::vector<double> dash{3, 1};
        LineCap cap = LineCap::round;
    };
    // Within a style the last readable declaration wins, so green followed by blue gives blue, and
    // junk between semicolons is skipped. Values that cannot be read, such as currentColor or a
    // width of 50%, leave the attribute in force, and property names are case-sensitive. A dash
    // list of 'none' clears the inherited one, whereas a list one entry over the limit is dropped
    // whole, so the inherited 3 1 remains.
    const Case cases[] = {
        {""},
        {"stroke='blue' stroke-width='0.5mm' stroke-dasharray='1,0 -2' stroke-linecap='square'",
         kBlue,
         0.5,
         {1, 0, -2},
         LineCap::square},
        {"style='stroke:blue' stroke='green'", kBlue},
        {"style=';stroke:green; junk ;:; stroke : blue ;stroke-linecap:butt;stroke-width:'",
         kBlue,
         2,
         {3, 1},
         LineCap::butt},
        {"stroke='blue' style='stroke:currentColor;stroke:green !important;Stroke:green'", kBlue},
        {"stroke='blue' style='stroke:none'"},
        {"stroke-width='4' stroke-linecap='butt' style='stroke-width:50%;stroke-linecap:x'",
         kRed,
         4,
         {3, 1},
         LineCap::butt},
        {.attributes = "stroke-dasharray='none'", .dash = {}},
        {"stroke-dasharray='9' style='stroke-dasharray:4px'"},
        {"stroke-dasharray='" + repeated("1 ", svg::kMaxDashLengths + 1) + "'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        // With at(), a line that gave no stroke raises an exception that fails the test instead of
        // reading past the end. The stroke is copied because the drawing is a temporary.
        const ParsedStroke stroke =
            SVGAsset::parseStrokes(
                redDrawing(
                    fmt::format("<g stroke-width='2' style='stroke-dasharray:3 1;stroke-linecap:round'><line {}/></g>",
                                c.attributes)))
                .strokes.at(0);
        EXPECT_EQ(stroke.color, c.color);
        EXPECT_EQ(stroke.widthMM, c.width);
        EXPECT_EQ(stroke.dashPatternMM, c.dash);
        EXPECT_EQ(stroke.lineCap, c.cap);
    }
}

TEST(SVGImporterTest, ReadsColours) {
    // Short forms double their digits, so #F80 is #FF8800 and its 8 becomes 0x88, which is 136.
    // Opacity is accepted in each notation but has no effect on the result.
    for (const char* orange : {"#F80", " #ff8800\t", "#f804", "#FF880040", "rgb(255, 136, 0)", "rgba(255 136 0 / 0.5)"})
        EXPECT_EQ(svg::parseColor(orange), (Color{1, 136.0 / 255, 0})) << orange;
    EXPECT_EQ(svg::parseColor("rgb(100%, 50%, 0%)"), (Color{1, 0.5, 0}));
    EXPECT_EQ(svg::parseColor("GrEEn"), (Color{0, 0.5, 0}));
    EXPECT_EQ(svg::parseColor("#ff"), kBlue);
    // Unreadable text gives no value rather than black or an exception, so the caller can fall
    // back to another colour. Names outside the supported set, such as "orange", end the same way.
    for (const char* text : {"", "#", "#ggg", "#-12345", "#123456789", "rgb(1,2)", "rgb(1,2,3", "rgb)1,2,3(",
                             "rgb 1,2,3)", "orange", "transparent", "url(#gradient)"})
        EXPECT_EQ(svg::parseColor(text), std::nullopt) << text;
}

TEST(SVGImporterTest, WalksEveryElementButTheSkippedOnesInDocumentOrder) {
    // The contents of defs and of the mask are skipped, the latter in spite of its prefix, and the
    // use element draws nothing. Children of shapes and of unknown elements are walked, even with
    // display="none". The inner svg shifts and scales nothing, so its line still starts at 0,0.
    // The rect has no size and adds no path of its own.
    EXPECT_THAT(pathsOf(redDrawing(R"(
        <defs><line id="a" x2="9"/></defs> <use href="#a"/> <s:mask xmlns:s="urn:s"><g><line x2="9"/></g></s:mask>
        <line x2="1"><line x2="2"/></line>
        <rect><unknown><line x2="3" display="none"/></unknown></rect>
        <svg x="50" viewBox="0 0 1 1"><line x2="4"/></svg>)")),
                ElementsAre("M0,0 L1,0", "M0,0 L2,0", "M0,0 L3,0", "M0,0 L4,0"));
}

TEST(SVGImporterTest, LeavesOutOnlyTheStrokesItCannotPlot) {
    // One bad stroke must not cost the rest of the drawing, so only the last path remains. The
    // others are an incomplete segment, values beyond the plottable range, and sums or products
    // that overflow: 1e308 + 1e308 and 1e200 × 1e200 are both infinite in a double.
    EXPECT_THAT(pathsOf(redDrawing(R"svg(
        <path d="M0 0 L10"/> <line x2="1e300"/> <path d="M1e308 0 h1e308"/> <circle r="1e308"/>
        <line transform="scale(1e200) scale(1e200)"/> <line stroke-width="1e99"/> <line stroke-dasharray="1 1e99"/>
        <path d="M0 0 H1 V1"/>)svg")),
                ElementsAre("M0,0 L1,0 L1,1"));
}

// Filled shapes are what an import drops without a trace, so they are counted: a shape with an outline and no stroke
// colour of its own or from a parent. Shapes without an outline, and whatever a skipped element holds, are not shapes
// of the drawing.
TEST(SVGImporterTest, CountsTheShapesItLeavesOutForHavingNoStroke) {
    struct Case {
        const char* name;
        const char* content;
        std::size_t strokes;
        std::size_t leftOut;
    };
    // Each row keeps one red line, because a drawing without any stroke would throw instead of
    // reporting a count. The rows without an outline use unreadable path data, a zero radius and a
    // rect that lacks its height.
    const Case cases[] = {
        {"all stroked", "<line x2='1' stroke='red'/><g stroke='red'><circle r='1'/></g>", 2, 0},
        {"filled beside stroked",
         "<line x2='1' stroke='red'/><rect width='2' height='1' fill='blue'/><circle r='1'/><ellipse rx='1' ry='2'/>",
         1, 3},
        {"every shape element",
         "<line x2='1' stroke='red'/><path d='M0 0 L1 1'/><line x2='1'/><polyline points='0 0 1 1'/>"
         "<polygon points='0 0 1 0 1 1'/><rect width='1' height='1'/><circle r='1'/><ellipse rx='1' ry='1'/>",
         1, 7},
        {"stroke none on its own", "<line x2='1' stroke='red'/><g><path d='M0 0 H3' stroke='none'/></g>", 1, 1},
        {"no outline", "<line x2='1' stroke='red'/><path d='nonsense'/><circle r='0'/><rect width='1'/><g/>", 1, 0},
        {"skipped",
         "<line x2='1' stroke='red'/><defs><rect width='1' height='1'/></defs><text>Hi</text>"
         "<clipPath><circle r='1'/></clipPath>",
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SVGDrawing drawing = SVGAsset::parseStrokes(std::string("<svg>") + c.content + "</svg>");
        EXPECT_EQ(drawing.strokes.size(), c.strokes);
        EXPECT_EQ(drawing.unstrokedShapeCount, c.leftOut);
    }
    // The count also has to survive the step from the parsed drawing to the asset.
    const SVGAsset imported = SVGAsset::imported("a.svg", "<svg><line x2='1' stroke='red'/><circle r='1'/></svg>");
    EXPECT_EQ(imported.unstrokedShapeCount(), 1u);
}

TEST(SVGImporterTest, ReportsWhyAFileGivesNoDrawing) {
    // Besides broken XML, a root other than svg counts as invalid, even if an svg lies inside it;
    // element names are case-sensitive, so SVG does not match.
    for (const char* data :
         {"", "\x89PNG", "<svg stroke='red'><line/>", "<html><svg><line stroke='red'/></svg></html>", "<SVG/>"})
        expectFailure(data, Kind::invalidXML);
    // These are well-formed but hold nothing to plot. In the last one the colour belongs to a
    // sibling group, and siblings do not inherit from each other.
    for (const char* data : {"<svg/>", "<svg><circle r='1' fill='red'/></svg>", "<svg><line stroke='none'/></svg>",
                             "<svg><g stroke='red'/><line/></svg>"})
        expectFailure(data, Kind::noStrokableContent);
}

TEST(SVGImporterTest, RefusesFilesThatWouldExhaustTheMachine) {
    // Each entity repeats the one before it ten times, so e9 would expand to 10^9 copies of "ha",
    // about two billion characters from a file of well under a thousand. The parser has to refuse
    // before it expands them.
    std::string laughs = "<!DOCTYPE svg [<!ENTITY e0 'ha'>";
    for (int level = 1; level <= 9; ++level)
        laughs += fmt::format("<!ENTITY e{} '{}'>", level, repeated(fmt::format("&e{};", level - 1), 10));
    expectFailure(laughs + "]>" + redDrawing("<line id='&e9;'/>&e9;"), Kind::invalidXML, "entity");

    const auto nested = [](std::size_t depth) {
        return redDrawing(repeated("<g>", depth) + "<line/>" + repeated("</g>", depth));
    };
    // Together with the root and the line, 254 groups make 256 levels, which still have to load.
    // The far deeper drawing below must end in an error rather than exhaust the stack.
    EXPECT_EQ(pathsOf(nested(254)).size(), 1u);
    expectFailure(nested(100'000), Kind::invalidXML, "nested");

    // The padding alone fills the size limit, so the small drawing in front pushes the file over
    // it. The spaces are harmless to XML, which leaves the size as the only reason to refuse.
    expectFailure(redDrawing("<line/>") + std::string(svg::kMaxFileBytes, ' '), Kind::invalidXML, "bytes");

    // Every stroke gets its own copy of an inherited dash list, so a small file can ask for a lot.
    expectFailure(redDrawing("<g stroke-dasharray='" + repeated("1 ", svg::kMaxDashLengths) + "'>" +
                             repeated("<line/>", svg::kMaxPoints / svg::kMaxDashLengths) + "</g>"),
                  Kind::invalidXML, "points");
}

}  // namespace
}  // namespace penloom
