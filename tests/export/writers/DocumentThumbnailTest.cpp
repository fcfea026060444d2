/*
 * Checks the document thumbnail as a raster and as a one-page PDF. The raster tests measure the
 * image or sample its colours at millimetre positions, while the PDF test expands and draws the
 * file with outside tools and samples that drawing. A page without a usable width is expected to
 * give an empty string in place of a PDF.
 */
#include "Penloom/export/writers/DocumentThumbnail.h"

#include "tests/support/PdfInspection.h"
#include "tests/support/Tools.h"
#include "tests/export/writers/Snapshots.h"

namespace penloom {
namespace {

using namespace test;
using platform::Color;

/// For the page of `pageWith`, which is 100 mm wide.
Color colorAt(const platform::BitmapContext& image, double xMM, double yMM) {
    const double pixelsPerMM = image.width() / 100.0;
    return image.pixel(static_cast<int>(xMM * pixelsPerMM), static_cast<int>(yMM * pixelsPerMM));
}

TEST(DocumentThumbnailTest, TheLongerSideHasAFixedNumberOfPixels) {
    struct Case {
        double widthMM, heightMM;
        int width, height;
    };
    // The longer side gets 1536 pixels and the other follows the ratio, rounded: 1536 × 210 / 297
    // = 1086.06 gives 1086. The last case would come to 0.3 pixels and is held at 1.
    const Case cases[] = {{210, 297, 1086, 1536},
                          {279.4, 215.9, 1536, 1187},
                          {50, 50, 1536, 1536},
                          {10, 1000, 15, 1536},
                          {1, 5000, 1, 1536}};
    for (const Case& c : cases) {
        const auto image = DocumentThumbnail::renderImage({.paperWidthMM = c.widthMM, .paperHeightMM = c.heightMM});
        EXPECT_EQ(std::pair(image->width(), image->height()), std::pair(c.width, c.height));
    }
}

TEST(DocumentThumbnailTest, DrawsPaperAndDashedStrokesInsideTheMargins) {
    ExportSnapshot snapshot =
        pageWith({entryThrough({{{0, 10}, {60, 10}}}, 1), entryThrough({{{0, 20}, {60, 20}}}, 1)});
    snapshot.layers[0].lineColor = kRed;
    snapshot.layers[0].dashPatternMM = {8, 2};
    snapshot.layers[1].dashPatternMM = {8, 2, 8};
    const auto image = DocumentThumbnail::renderImage(snapshot);

    // The 1 mm pen covers y from 9.5 to 10.5. Dashes count from the stroke's own start at x = 0,
    // so ink runs to 8 and the gap to 10; counted from the margin at 5, x = 9 would be inked.
    EXPECT_EQ(colorAt(*image, 7, 10.3), kRed);
    EXPECT_EQ(colorAt(*image, 7, 10.7), Color::white()) << "wider than the pen";
    EXPECT_EQ(colorAt(*image, 9, 10), Color::white()) << "in a gap";
    EXPECT_EQ(colorAt(*image, 4, 10), Color::white()) << "in the margin";
    EXPECT_EQ(colorAt(*image, 9, 20), Color::black()) << "three lengths are no dash pattern";
}

TEST(DocumentThumbnailTest, IsOnePageOfThePaperSizeCoveredByTheRaster) {
    SKIP_WITHOUT_TOOL("qpdf");
    SKIP_WITHOUT_TOOL("pdftoppm");
    ExportSnapshot snapshot = pageWith({entryThrough({{{10, 10}, {40, 10}}}, 4)});
    snapshot.backgroundColor = kRed;
    const std::string pdf = DocumentThumbnail::pdfData(snapshot);
    EXPECT_TRUE(isSoundPdf(pdf));
    EXPECT_THAT(expandedPdf(pdf), testing::HasSubstr("/Width 1536"));

    const PageImage page = renderPdf(pdf, 2);
    EXPECT_NEAR(page.width, 200, 1);
    EXPECT_NEAR(page.height, 100, 1);
    EXPECT_THAT(page.pixel(50, 20), colorNear(Color::black()));
    EXPECT_THAT(page.pixel(50, 80), colorNear(kRed));
    // At 2 pixels to the millimetre this is (98.5, 48.5) mm, inside the 5 mm margin: the
    // background fills the whole paper, not just the clip rectangle.
    EXPECT_THAT(page.pixel(197, 97), colorNear(kRed));
}

TEST(DocumentThumbnailTest, IsEmptyWithoutPaper) {
    for (const double width : {0.0, -10.0, kNaN, kInfinity})
        EXPECT_EQ(DocumentThumbnail::pdfData({.paperWidthMM = width, .paperHeightMM = 100}), "") << width;
}

}  // namespace
}  // namespace penloom
