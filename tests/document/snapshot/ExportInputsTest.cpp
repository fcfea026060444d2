/*
 * Follows a document model to an exported page: the model is captured, the capture becomes a
 * snapshot at a given resolution, and a writer turns the snapshot into SVG or PDF. The first tests
 * check the snapshot itself for visibility, pens, masks, path ranges and independence from later
 * edits. The last two send the sample document through the writers and let external tools read the
 * result, so they are skipped where a tool is missing.
 */
#include "Penloom/document/snapshot/ExportInputs.h"

#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/export/writers/PDFExporter.h"
#include "Penloom/export/writers/SVGExporter.h"
#include "Penloom/geometry/Units.h"
#include "tests/support/MainLoop.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PdfInspection.h"
#include "tests/support/Tools.h"
#include "tests/support/document/SampleDocument.h"

namespace penloom {
namespace {

using namespace platform;
using namespace test;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::IsEmpty;

ExportSnapshot snapshotOf(const PenloomDocumentModel& model) {
    return ExportInputs::capture(model).makeSnapshot(0.05);
}

// Paths are in points; scaling both axes lets the expectations be written in millimetres.
Rect boundsMM(const Path& path) {
    return path.transformed(AffineTransform::scaling(kMillimetersPerPoint, kMillimetersPerPoint)).boundingBox();
}

TEST(ExportInputsTest, HiddenLayersAndMissingDrawingsLeaveOnlyThePageFacts) {
    LayerAttributes hidden = patternLayer();
    hidden.isVisible = false;
    PenloomDocumentModel model = modelWith({hidden, {.body = SVGAsset().restored(std::nullopt)}});
    model.page.orientation = PageOrientation::landscape;
    model.page.color = "#FF000000";
    // Compares the whole snapshot, so a stray layer entry fails it too. The landscape page is 297
    // wide and 210 high, and the colour's digits are read in component order, FF as 1 and each 00
    // as 0.
    EXPECT_EQ(snapshotOf(model), (ExportSnapshot{.paperWidthMM = 297,
                                                 .paperHeightMM = 210,
                                                 .clipRect = model.page.drawableRect(),
                                                 .resolutionMM = 0.05,
                                                 .backgroundColor = {1, 0, 0, 0}}));
}

TEST(ExportInputsTest, CarriesThePenAndFallsBackToBlackOnWhite) {
    LayerAttributes dashed = calibrationLayer();
    dashed.stroke = {.width = 0.5, .color = "#0000FF", .dash = {1, 2}};
    LayerAttributes odd = calibrationLayer();
    // Neither value can be used as given: the colour is not written in digits, and a gap of 0
    // leaves no break between dashes. The layer is still exported, with a solid black line.
    odd.stroke = {.color = "teal", .dash = {1, 0}};
    PenloomDocumentModel model = modelWith({dashed, odd});
    model.page.color = "parchment";
    const ExportSnapshot snapshot = snapshotOf(model);

    EXPECT_EQ(snapshot.backgroundColor, Color::white());
    ASSERT_EQ(snapshot.layers.size(), 2U);
    EXPECT_EQ(snapshot.layers[0].lineColor, (Color{0, 0, 1}));
    // 0.5 mm times 72 / 25.4 is 1.4173 pt, and the dash of 1 and 2 mm becomes 2.8346 and 5.6693
    // pt.
    EXPECT_EQ(snapshot.layers[0].lineWidthPt(), 1.4173228346456694);
    EXPECT_THAT(snapshot.layers[0].dashPatternPt(), ElementsAre(2.834645669291339, 5.669291338582678));
    EXPECT_EQ(snapshot.layers[0].lineCap, LineCap::butt);
    EXPECT_FALSE(snapshot.layers[0].preservesGeometry);
    EXPECT_EQ(snapshot.layers[1].lineColor, Color::black());
    EXPECT_THAT(snapshot.layers[1].dashPatternMM, IsEmpty());
}

TEST(ExportInputsTest, AnImportedDrawingGivesItsOwnStrokesPlacedAndMaskedButNotTrimmed) {
    LayerAttributes logo = svgLayer("Logo");
    logo.transform.offset = {10, 0};
    logo.pathRange = {0, 0.1};
    logo.negativeMasks = {{.offsetMM = {30, -10}, .sizeMM = {20, 2}}};
    PenloomDocumentModel model = modelWith({logo});
    model.page.margins.left = 0;  // The drawing follows the drawable area's centre, the mask the page's.
    const auto entries = snapshotOf(model).layers;

    ASSERT_EQ(entries.size(), 3U);
    for (const LayerExportSnapshot& entry : entries)
        EXPECT_EQ(std::tuple(entry.name, entry.groupID, entry.preservesGeometry), std::tuple("Logo", logo.id, true));
    // The mask is centred at 105 + 30 and 148.5 - 10 mm, so it covers x from 125 to 145 and y from
    // 137.5 to 139.5. The first stroke would run from 90 to 130 and loses its last 5 mm. The
    // second, at 158.5, keeps all 40 mm although the path range ends at 0.1.
    EXPECT_THAT(boundsMM(entries[0].path), rectNear({90, 138.5, 35, 0}, 1e-6));
    EXPECT_THAT(boundsMM(entries[1].path), rectNear({90, 158.5, 40, 0}, 1e-6));
    EXPECT_DOUBLE_EQ(entries[0].lineWidthMM, 0.3);
    EXPECT_THAT(entries[1].dashPatternMM, ElementsAre(DoubleEq(2), DoubleEq(1)));
    EXPECT_EQ(entries[1].lineCap, LineCap::round);
    EXPECT_EQ(entries[2].lineColor, (Color{0, 0, 1}));
}

TEST(ExportInputsTest, ThePathRangeIsMeasuredOnWhatTheMasksLeave) {
    LayerAttributes masked = calibrationLayer();
    masked.negativeMasks = {{.offsetMM = {-50, 0}, .sizeMM = {90, 100}}};
    LayerAttributes trimmed = masked;
    trimmed.pathRange = {0, 0.25};
    LayerAttributes covered = calibrationLayer();
    covered.negativeMasks = {{.sizeMM = {500, 500}}};
    const auto entries = snapshotOf(modelWith({masked, trimmed, covered})).layers;

    ASSERT_EQ(entries.size(), 3U);
    // Trimming before masking would take a quarter of the whole figure and then cut into it, which
    // need not leave a quarter of the masked length.
    EXPECT_NEAR(inkLength(entries[1].path), inkLength(entries[0].path) / 4, 1e-6);
    // A mask larger than the page leaves an entry with an empty path, whereas a hidden layer
    // leaves no entry.
    EXPECT_TRUE(entries[2].path.isEmpty());
}

TEST(ExportInputsTest, ShowsWhatTheCanvasShowedWhenItWasCaptured) {
    const PenloomDocumentModel model = sampleModel();
    const auto onCanvas = [&] {
        return model.layers[0]->visiblePath(model.page.drawableRect(), model.page.pageRect().center());
    };
    (void)onCanvas();
    // The first call sets the geometry going and the settling lets it finish, so the next call
    // returns the finished path.
    settle();
    const SharedPath shown = onCanvas();

    // Has to come before the edit. The editor is given the very layer that was captured, and a
    // snapshot made after the change must still hold the old path.
    const ExportInputs inputs = ExportInputs::capture(model);
    DocumentEditor(PenloomDocument::create(model), nullptr).setBody(model.layers[0], LayerBody::calibration());
    EXPECT_FALSE(shown->isEmpty());
    EXPECT_EQ(inputs.makeSnapshot(0.05).layers.at(0).path, *shown);
}

TEST(SVGExporterTest, ASampleDocumentIsWellFormedWithALabelledLayerPerVisibleLayer) {
    SKIP_WITHOUT_TOOL("xmllint");
    const std::string svg = SVGExporter::svgString(snapshotOf(sampleModel()));
    EXPECT_EQ(runToolOnFile({"xmllint", "--noout", "page.svg"}, "page.svg", svg).exitCode, 0);

    // What the editor reads is seen in the file as it saves it again. Its query of all objects would name the groups
    // by identities that it makes up itself, which differ between its versions.
    SKIP_WITHOUT_TOOL("inkscape");
    // The dash as export file name sends the result to standard output, which is what is read
    // here.
    const std::string resaved =
        runToolOnFile({"inkscape", "--export-type=svg", "--export-filename=-", "page.svg"}, "page.svg", svg).output;
    // Matches by local-name() and name(), because xmllint's --xpath option offers no way to
    // declare namespace prefixes.
    const std::string layers = "//*[local-name()='g'][@*[name()='inkscape:groupmode']='layer']";
    EXPECT_EQ(runToolOnFile({"xmllint", "--xpath", "count(" + layers + ")", "page.svg"}, "page.svg", resaved).output,
              "4\n");
    EXPECT_EQ(
        runToolOnFile({"xmllint", "--xpath", layers + "/@*[name()='inkscape:label']", "page.svg"}, "page.svg", resaved)
            .output,
        " inkscape:label=\"1-Rosette\"\n inkscape:label=\"2-Title_&amp;_date\"\n"
        " inkscape:label=\"3-Logo\"\n inkscape:label=\"4-Calibration\"\n");
}

TEST(PDFExporterTest, ASampleDocumentIsASoundPageOfThePaperSize) {
    SKIP_WITHOUT_TOOL("qpdf");
    SKIP_WITHOUT_TOOL("pdftoppm");
    const std::string pdf = PDFExporter::pdfData(snapshotOf(sampleModel()));
    EXPECT_TRUE(isSoundPdf(pdf));

    // At four pixels to the millimetre the page is 840 by 1188, give or take one pixel for
    // rounding.
    const PageImage page = renderPdf(pdf, 4);
    EXPECT_NEAR(page.width, 210 * 4, 1);
    EXPECT_NEAR(page.height, 297 * 4, 1);
    EXPECT_GT(page.inkedPixelCount(), 10'000);
    EXPECT_EQ(page.pixel((165 + 8) * 4, 258 * 4 + 2), (Color{0, 0, 1})) << "the logo's circle";
    EXPECT_EQ(page.pixel(155 * 4, 148 * 4), Color::white()) << "the rosette's mask";
}

}  // namespace
}  // namespace penloom
