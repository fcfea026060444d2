/*
 * Drives the export and print commands of a document window through its menu and the button's own
 * menu. The tests depend on when the event loop runs: an export started by a command is still
 * under way until pump() is called, and the checks made before that see the running state.
 */
#include "Penloom/export/writers/PDFExporter.h"
#include "Penloom/export/writers/SVGExporter.h"
#include "platform/system/Files.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/PdfInspection.h"
#include "tests/support/Tools.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>

namespace penloom {
namespace {

constexpr const char* kExportSVG = "Inspector.Document.exportSVGButton";
constexpr const char* kExportPDF = "Inspector.Document.exportPDFButton";
constexpr const char* kPrint = "Inspector.Document.printButton";

class ExportCommandsTest : public test::WindowFixture {
protected:
    ExportSnapshot snapshot() const { return ExportInputs::capture(document->model()).makeSnapshot(0.05); }
    std::string written(const char* name) const { return platform::readFile(folder / name, 1 << 24); }
    // The menu bar has an action of the same name, so the search starts at the corner widget to
    // reach the button's item.
    QAction& buttonItem(const char* key) const { return *window->menuBar()->cornerWidget()->findChild<QAction*>(key); }
};

TEST_F(ExportCommandsTest, ItemsWriteWhatTheWritersGiveForTheirOwnWindow) {
    // With a second, newer window open, an item that acted on the newest window would export the
    // wrong document.
    app.newDocument();
    choose(kExportSVG);
    enterPath(folder / "out");
    choose(kExportPDF);
    enterPath(folder / "out");
    pump();
    EXPECT_EQ(written("out.svg"), SVGExporter::svgString(snapshot()));

    // Stands after the SVG check so that this one still runs where the tool is absent.
    SKIP_WITHOUT_TOOL("pdftoppm");
    EXPECT_TRUE(test::renderPdf(written("out.pdf"), 2).rgb == test::renderPdf(PDFExporter::pdfData(snapshot()), 2).rgb);
}

TEST_F(ExportCommandsTest, RunningExportDisablesOnlyTheButtonsFileItems) {
    choose(kPrint);
    EXPECT_FALSE(buttonItem(kExportSVG).isEnabled());
    EXPECT_FALSE(buttonItem(kExportPDF).isEnabled());
    EXPECT_TRUE(buttonItem(kPrint).isEnabled());
    EXPECT_TRUE(command(kExportSVG).isEnabled());
    pump();
    EXPECT_TRUE(buttonItem(kExportSVG).isEnabled());
    EXPECT_TRUE(dialog<QPrintDialog>());
}

TEST_F(ExportCommandsTest, ClosingDuringAnExportAsksWhetherToStopIt) {
    // No pump() may come before the close command, or the export could finish and there would be
    // nothing to ask about.
    choose(kExportSVG);
    enterPath(folder / "out");
    choose("Menu.File.close");
    answer(QMessageBox::RejectRole);
    EXPECT_TRUE(window->isVisible());

    choose("Menu.File.close");
    answer(QMessageBox::DestructiveRole);
    EXPECT_TRUE(app.windows().empty());
}

}  // namespace
}  // namespace penloom
