/*
 * Checks the PDF export both by its text and by its drawing. A test builds a snapshot, exports it
 * and searches the expanded file for PDF operators; the stroke tests also draw the page at 10
 * pixels to the millimetre and sample its colours. The fixture asks for qpdf and pdftoppm before
 * each test.
 */
#include "Penloom/export/writers/PDFExporter.h"

#include "platform/base/Error.h"
#include "tests/support/PdfInspection.h"
#include "tests/support/Tools.h"
#include "tests/export/writers/Snapshots.h"

namespace penloom {
namespace {

using namespace test;
using platform::Color;
using testing::HasSubstr;
using testing::Not;

constexpr int kPixelsPerMM = 10;

class PDFExporterTest : public testing::Test {
protected:
    void SetUp() override {
        SKIP_WITHOUT_TOOL("qpdf");
        SKIP_WITHOUT_TOOL("pdftoppm");
    }
};

Color colorAtMM(const PageImage& page, double xMM, double yMM) {
    return page.pixel(static_cast<int>(xMM * kPixelsPerMM), static_cast<int>(yMM * kPixelsPerMM));
}

TEST_F(PDFExporterTest, DrawsVectorStrokesInMillimetresFromTheTopLeft) {
    ExportSnapshot snapshot = pageWith({entryThrough({{{0, 10}, {60, 10}}}, 2)});
    snapshot.layers[0].lineColor = kRed;
    snapshot.backgroundColor = Color::black();
    const std::string pdf = PDFExporter::pdfData(snapshot);
    EXPECT_TRUE(isSoundPdf(pdf));
    // No image object in the file means that the strokes went in as paths, not as a picture of the
    // page.
    EXPECT_THAT(expandedPdf(pdf), Not(HasSubstr("/Subtype /Image")));

    const PageImage page = renderPdf(pdf, kPixelsPerMM);
    EXPECT_NEAR(page.width, 100 * kPixelsPerMM, 1);
    EXPECT_NEAR(page.height, 50 * kPixelsPerMM, 1);
    // The 2 mm pen covers y from 9 to 11. The stroke ends at x = 60, where a round or square cap
    // would reach on to 61.
    EXPECT_EQ(colorAtMM(page, 30, 9.2), kRed);
    EXPECT_EQ(colorAtMM(page, 30, 10.8), kRed);
    EXPECT_EQ(colorAtMM(page, 30, 11.2), Color::black()) << "wider than the pen";
    EXPECT_EQ(colorAtMM(page, 60.3, 10), Color::black()) << "past a butt cap";
    EXPECT_EQ(colorAtMM(page, 4.7, 10), Color::black()) << "in the margin";
}

TEST_F(PDFExporterTest, LeavesAWhitePageUnpainted) {
    // In eight bits 0.999 × 255 = 254.7 rounds to 255, plain white, while 0.998 × 255 = 254.49
    // rounds to 254. The rg operator sets a fill colour, so its absence shows that no background
    // was painted.
    for (const auto& [grey, isPainted] : {std::pair(0.999, false), std::pair(0.998, true)}) {
        ExportSnapshot snapshot = pageWith({});
        snapshot.backgroundColor = {grey, grey, grey};
        const std::string pdf = PDFExporter::pdfData(snapshot);
        EXPECT_TRUE(isSoundPdf(pdf));
        EXPECT_EQ(expandedPdf(pdf).find(" rg") != std::string::npos, isPainted) << grey;
    }
}

TEST_F(PDFExporterTest, OnlyImportedStrokesKeepTheirDashesAsAPattern) {
    for (const bool isImported : {false, true}) {
        SCOPED_TRACE(isImported);
        ExportSnapshot snapshot =
            pageWith({entryThrough({{{10, 10}, {60, 10}}}, 1), entryThrough({{{10, 20}, {60, 20}}}, 1)});
        snapshot.layers[0].dashPatternMM = {2, 1};
        snapshot.layers[0].preservesGeometry = isImported;
        const std::string pdf = PDFExporter::pdfData(snapshot);
        // The d operator sets a dash pattern, here with phase 0. The samples below are the same
        // with and without it: ink from 10 to 12, a gap to 13, ink to 15.
        EXPECT_EQ(expandedPdf(pdf).find("] 0 d") != std::string::npos, isImported);

        const PageImage page = renderPdf(pdf, kPixelsPerMM);
        EXPECT_EQ(colorAtMM(page, 11, 10), Color::black());
        EXPECT_EQ(colorAtMM(page, 12.5, 10), Color::white());
        EXPECT_EQ(colorAtMM(page, 14, 10), Color::black());
        // A dash pattern stays in the PDF graphics state until it is changed or restored, so the
        // first layer's must end before this stroke is drawn.
        EXPECT_EQ(colorAtMM(page, 12.5, 20), Color::black()) << "the next layer is solid";
    }
}

TEST_F(PDFExporterTest, PaperWithoutAreaIsAnErrorNotAnEmptyFile) {
    EXPECT_THROW((void)PDFExporter::pdfData({}), platform::Error);
}

}  // namespace
}  // namespace penloom
