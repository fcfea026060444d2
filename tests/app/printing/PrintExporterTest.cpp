/*
 * Prints a known page to a PDF file, renders that file and probes single pixels to check scale,
 * clipping, dashes and placement. The fixture configures the printer for the page first, and a
 * test may then change the paper or the file name before printing. Probes are given in millimetres
 * from the top left of the printed sheet.
 */
#include "Penloom/app/printing/PrintExporter.h"
#include "Penloom/geometry/Units.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/PathHelpers.h"
#include "tests/support/PdfInspection.h"
#include "tests/support/Tools.h"

#include <QPrinter>

namespace penloom {
namespace {
using namespace platform;

constexpr Color kRed{1, 0, 0};
// The resolution at which the printed file is rendered. at() multiplies by a literal 2, so the two
// must change together.
constexpr double kPixelsPerMM = 2;

/// A green A5 landscape page with margins of 20 mm and a red line, dashed 30 mm on and 10 mm off, across it.
std::shared_ptr<const ExportSnapshot> page() {
    // The path and the clip are in points, while paper size, line width and dashes are in
    // millimetres. The clip leaves 20 mm on each side: 210 - 40 = 170 and 148 - 40 = 108.
    const auto toPoints = AffineTransform::scaling(kPointsPerMillimeter, kPointsPerMillimeter);
    const LayerExportSnapshot line{.path = test::pathThrough({{{0, 50}, {210, 50}}}).transformed(toPoints),
                                   .lineWidthMM = 4,
                                   .lineColor = kRed,
                                   .dashPatternMM = {30, 10}};
    return std::make_shared<ExportSnapshot>(ExportSnapshot{.paperWidthMM = 210,
                                                           .paperHeightMM = 148,
                                                           .clipRect = toPoints.applyToRect({20, 20, 170, 108}),
                                                           .layers = {line},
                                                           .backgroundColor = {0, 1, 0}});
}

class PrintExporterTest : public testing::Test {
protected:
    PrintExporterTest() {
        printer.setOutputFileName(QString::fromStdString(file));
        exporter.configure(printer);
    }

    // Must run before at(), which reads the sheet rendered here.
    void print() {
        exporter.print(printer);
        sheet = test::renderPdf(readFile(file, 1 << 20), kPixelsPerMM);
    }
    Color at(int xMM, int yMM) const { return sheet.pixel(xMM * 2, yMM * 2); }

    const TemporaryDirectory folder;
    // Built from folder, so it has to be declared after it.
    const std::filesystem::path file = folder.path() / "print.pdf";
    const PrintExporter exporter{page()};
    QPrinter printer{QPrinter::HighResolution};
    test::PageImage sheet;
};

TEST_F(PrintExporterTest, PrintsClippedDashedStrokesAtTrueSizeOnBarePaper) {
    SKIP_WITHOUT_TOOL("pdftoppm");
    print();
    EXPECT_NEAR(sheet.width, 210 * kPixelsPerMM, 2);
    EXPECT_NEAR(sheet.height, 148 * kPixelsPerMM, 2);
    // The line is 4 mm wide around y = 50 and covers 48 to 52, so 51 is red and 53 is bare. White
    // there also shows that the green background isn't printed.
    EXPECT_EQ(at(21, 51), kRed);
    EXPECT_EQ(at(21, 53), Color::white());
    // A dash covers x = 18, but the clip starts at 20.
    EXPECT_EQ(at(18, 50), Color::white());
    // Dashes repeat every 40 mm from x = 0, so the gap after the fourth runs from 150 to 160 and
    // the next dash starts at 160. Dashes counted from the clip's edge would fail here.
    EXPECT_EQ(at(158, 50), Color::white());
    EXPECT_EQ(at(161, 50), kRed);
}

TEST_F(PrintExporterTest, PageIsCentredOnOtherPaper) {
    SKIP_WITHOUT_TOOL("pdftoppm");
    printer.setPageSize(QPageSize(QPageSize::A4));
    print();
    // Landscape A4 is 297 by 210 mm, so the page starts at (297 - 210) / 2 = 43.5 and (210 - 148)
    // / 2 = 31. The probes at 22 and 18 lie on either side of the clip's edge at 20, half a
    // millimetre of rounding included.
    EXPECT_EQ(at(43 + 22, 31 + 50), kRed);
    EXPECT_EQ(at(43 + 18, 31 + 50), Color::white());
}

TEST_F(PrintExporterTest, UnwritableFileIsAnError) {
    // The directory "gone" is never created, so the file can't be opened. The exporter is called
    // directly because there is no output to render.
    printer.setOutputFileName(QString::fromStdString(folder.path() / "gone" / "print.pdf"));
    EXPECT_THROW(exporter.print(printer), Error);
}

}  // namespace
}  // namespace penloom
