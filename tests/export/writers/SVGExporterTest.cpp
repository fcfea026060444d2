/*
 * Checks the SVG export as text, from one complete file down to single attributes. Most tests
 * change one property of a snapshot and read the matching attribute back through attributeValues,
 * in file order. Together they fix how layers are grouped and labelled, how colours, widths and
 * names are made fit for the file, and how generated strokes are clipped, simplified and dashed.
 */
#include "Penloom/export/writers/SVGExporter.h"

#include "tests/support/CommaLocale.h"
#include "tests/support/Tools.h"
#include "tests/export/writers/Snapshots.h"

namespace penloom {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Returns the values as written, still escaped. The leading space in the search text keeps a short
// name from matching the end of a longer one: d does not match id, nor width stroke-width. Each
// search resumes behind the opening quote just found, so the loop moves on even past an empty
// value.
std::vector<std::string> attributeValues(const ExportSnapshot& snapshot, const std::string& attribute) {
    const std::string svg = SVGExporter::svgString(snapshot);
    const std::string opening = " " + attribute + "=\"";
    std::vector<std::string> values;
    for (auto at = svg.find(opening); at != std::string::npos; at = svg.find(opening, at)) {
        at += opening.size();
        values.push_back(svg.substr(at, svg.find('"', at) - at));
    }
    return values;
}

TEST(SVGExporterTest, WritesTheExactFileWhateverTheLocale) {
    LayerExportSnapshot square = entryThrough({{{10, 10}, {20, 10}, {20, 20}, {10, 20}, {10, 10}}});
    square.name = "Big square";
    // Channels are rounded to eight bits: 0.5 × 255 = 127.5 becomes 80 in hexadecimal and 26
    // becomes 1a. The alpha of 0.25 leaves no trace in the file.
    square.lineColor = {0.5, 26 / 255.0, 1, 0.25};
    LayerExportSnapshot imported = entryThrough({{{10, 30}, {20, 30}, {30.12346, 30}}}, 0.3);
    imported.name = "Logo";
    imported.dashPatternMM = {2, 1.5};
    imported.lineCap = platform::LineCap::round;
    imported.preservesGeometry = true;
    // Lies wholly outside the clip rectangle, yet its path is still written, with empty data.
    // Sharing the ID of the entry before it puts it into the group labelled 2-Logo, and its own
    // name is not used.
    LayerExportSnapshot offPage = entryThrough({{{200, 0}, {300, 0}}}, 1);
    offPage.groupID = imported.groupID;
    offPage.lineCap = platform::LineCap::square;
    ExportSnapshot snapshot = pageWith({square, imported, offPage});
    snapshot.backgroundColor = {1, 1, 0.8};

    // Under a locale with decimal commas, a number formatted by the locale would break the path
    // data.
    const CommaLocale locale;
    EXPECT_EQ(SVGExporter::svgString(snapshot), R"(<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg"
     xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"
     width="100.0000mm"
     height="50.0000mm"
     viewBox="0 0 100.0000 50.0000"
     style="background-color:#ffffcc">
  <g inkscape:groupmode="layer" inkscape:label="1-Big_square">
    <path d="M10.0000 10.0000L20.0000 10.0000 20.0000 20.0000 10.0000 20.0000Z"
          fill="none"
          stroke="#801aff"
          stroke-width="0.5000"
          stroke-linecap="butt"
          stroke-linejoin="round"/>
  </g>
  <g inkscape:groupmode="layer" inkscape:label="2-Logo">
    <path d="M10.0000 30.0000L20.0000 30.0000 30.1235 30.0000"
          fill="none"
          stroke="#000000"
          stroke-width="0.3000"
          stroke-linecap="round"
          stroke-linejoin="round"
                      stroke-dasharray="2.0000,1.5000"/>
    <path d=""
          fill="none"
          stroke="#000000"
          stroke-width="1.0000"
          stroke-linecap="square"
          stroke-linejoin="round"/>
  </g>
</svg>)");
}

TEST(SVGExporterTest, APageThatIsAlmostWhiteHasNoStyle) {
    ExportSnapshot snapshot = pageWith({});
    snapshot.backgroundColor = {0.999, 0.999, 0.999};
    EXPECT_THAT(SVGExporter::svgString(snapshot), EndsWith("viewBox=\"0 0 100.0000 50.0000\">\n</svg>"));
    snapshot.backgroundColor.green = 0.998;
    EXPECT_THAT(attributeValues(snapshot, "style"), ElementsAre("background-color:#fffeff"));
}

// The entries keep the width they were given; the file gets one that SVG allows and a plotter can draw.
TEST(SVGExporterTest, WritesNoNegativeOrAbsurdWidth) {
    // Entries without points still write a path, so each width shows up. NaN ends as 0, like a
    // negative width.
    EXPECT_THAT(attributeValues(pageWith({entryThrough({}, -5), entryThrough({}, 1e308), entryThrough({}, NAN),
                                          entryThrough({}, 0.35)}),
                                "stroke-width"),
                ElementsAre("0.0000", "1000.0000", "0.0000", "0.3500"));
}

TEST(SVGExporterTest, OnlyNeighboursShareAGroup) {
    // The copy keeps the random group ID, so the first two entries share a group, labelled with
    // the name of the first. The third entry has an ID of its own, and the last, though its ID was
    // seen before, opens a new group because it no longer follows its kin.
    const LayerExportSnapshot first = entryThrough({});
    LayerExportSnapshot renamed = first;
    renamed.name = "Renamed";
    EXPECT_THAT(attributeValues(pageWith({first, renamed, entryThrough({}), renamed}), "inkscape:label"),
                ElementsAre("1-Layer", "2-Layer", "3-Renamed"));
}

TEST(SVGExporterTest, AnyLayerNameGivesWellFormedXml) {
    // XML 1.0 forbids NUL, most control characters and U+FFFF even as references, so they become
    // underscores, as spaces do. The explicit length of 7 counts U+FFFF as three bytes and carries
    // the string past its NUL. A byte that is not UTF-8 becomes U+FFFD.
    const std::pair<std::string, std::string> cases[] = {
        {"Hills & <Trees>", "1-Hills_&amp;_&lt;Trees&gt;"},
        {"\"it's\" {0} é", "1-&quot;it's&quot;_{0}_é"},
        {std::string("a\0b\x1B\uFFFF", 7), "1-a_b__"},
        {"broken\xFF", "1-broken\uFFFD"},
    };
    for (const auto& [name, label] : cases) {
        ExportSnapshot snapshot = pageWith({entryThrough({})});
        snapshot.layers[0].name = name;
        EXPECT_THAT(attributeValues(snapshot, "inkscape:label"), ElementsAre(label));
        if (hasTool("xmllint")) {
            const std::string svg = SVGExporter::svgString(snapshot);
            EXPECT_EQ(runToolOnFile({"xmllint", "--noout", "page.svg"}, "page.svg", svg).exitCode, 0) << label;
        }
    }
}

TEST(SVGExporterTest, GeneratedGeometryIsClippedSimplifiedAndCutIntoDashes) {
    struct Case {
        const char* name;
        std::vector<Points> subpaths;
        std::vector<double> dash;
        const char* data;
    };
    const char* const solid = "M10.0000 10.0000L15.0000 10.0000";
    // The resolution is 0.05 mm, so a point 0.04 off the line goes, and an end 0.04 from the start
    // closes the path. The clip edge lies at y = 5, where the stroke that leaves is cut in two. A
    // point that is not finite ends the stroke before it. With dashes of 2 and gaps of 1, the 4 mm
    // piece gives 10 to 12 and 13 to 14, and the next piece begins with a full dash. An odd count
    // of lengths or a zero gap means solid.
    const Case cases[] = {
        {"collinear run", {{{10, 10}, {12, 10.04}, {13, 10}, {15, 10}}}, {}, solid},
        {"leaves and re-enters",
         {{{10, 10}, {10, 0}, {20, 0}, {20, 10}}},
         {},
         "M10.0000 10.0000L10.0000 5.0000M20.0000 5.0000L20.0000 10.0000"},
        {"two points never close", {{{10, 10}, {10, 10}}}, {}, "M10.0000 10.0000L10.0000 10.0000"},
        {"ends within the resolution close",
         {{{10, 10}, {20, 10}, {20, 20}, {10, 10.04}}},
         {},
         "M10.0000 10.0000L20.0000 10.0000 20.0000 20.0000Z"},
        {"not finite", {{{10, 10}, {15, 10}, {kNaN, 3}, {kInfinity, 9}}}, {}, solid},
        {"dashes start afresh on each piece",
         {{{10, 10}, {14, 10}}, {{10, 20}, {12.5, 20}}},
         {2, 1},
         "M10.0000 10.0000L12.0000 10.0000M13.0000 10.0000L14.0000 10.0000M10.0000 20.0000L12.0000 20.0000"},
        {"one dash length", {{{10, 10}, {15, 10}}}, {2}, solid},
        {"three dash lengths", {{{10, 10}, {15, 10}}}, {2, 1, 1}, solid},
        {"no gap", {{{10, 10}, {15, 10}}}, {2, 0}, solid},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportSnapshot snapshot = pageWith({entryThrough(c.subpaths)});
        snapshot.layers[0].dashPatternMM = c.dash;
        EXPECT_THAT(attributeValues(snapshot, "d"), ElementsAre(c.data));
        EXPECT_THAT(SVGExporter::svgString(snapshot), Not(HasSubstr("dasharray")));
    }
}

TEST(SVGExporterTest, AResolutionThatIsNotPositiveIsTheFinest) {
    for (const double resolution : {0.0, -1.0, kNaN}) {
        // The point at 12 lies less than 0.001 mm off the straight line to the end, so the usual
        // 0.05 would drop it. The one at 11 goes in any case, being exactly on the line from 10 to
        // 12.
        ExportSnapshot snapshot = pageWith({entryThrough({{{10, 10}, {11, 10}, {12, 10}, {13, 10.001}}})});
        snapshot.resolutionMM = resolution;
        EXPECT_THAT(attributeValues(snapshot, "d"), ElementsAre("M10.0000 10.0000L12.0000 10.0000 13.0000 10.0010"));
    }
}

}  // namespace
}  // namespace penloom
