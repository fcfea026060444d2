/*
 * Drives the export, print and send commands of a document window, both in the File menu and under
 * the button in the menu bar's corner. Work started by a command goes on after choose() returns,
 * so a test looks at the running state before it calls pump() and at the result afterwards.
 * Written files and sent jobs are compared with what the exporters give for a snapshot of the
 * fixture's own document.
 */
#include "OrvaneCore/ui/toast/ToastModifier.h"
#include "Penloom/canvas/badges/CanvasBadge.h"
#include "Penloom/export/writers/PDFExporter.h"
#include "Penloom/export/writers/SVGExporter.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/sending/InkrelaySendSheet.h"
#include "platform/system/Files.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/MainLoop.h"
#include "tests/support/PdfInspection.h"
#include "tests/support/Tools.h"
#include "tests/support/plotserver/PlotServer.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPushButton>

namespace penloom {
namespace {

constexpr const char* kExportSVG = "Inspector.Document.exportSVGButton";
constexpr const char* kExportPDF = "Inspector.Document.exportPDFButton";
constexpr const char* kPrint = "Inspector.Document.printButton";
constexpr const char* kSend = "Inspector.Document.sendToInkrelayButton";

class ExportCommandsTest : public test::WindowFixture {
protected:
    // Captures the model anew on each call, so the expected output reflects the document as it is
    // at that moment.
    ExportSnapshot snapshot() const { return ExportInputs::capture(document->model()).makeSnapshot(0.05); }
    std::string written(const char* name) const { return platform::readFile(folder / name, 1 << 24); }
    // The button's items carry the same keys as those of the File menu but are separate actions,
    // which is why the two can differ in being enabled. The corner widget and the item must exist,
    // as neither pointer is checked.
    QAction& buttonItem(const char* key) const { return *window->menuBar()->cornerWidget()->findChild<QAction*>(key); }
    // Looks for a label whose parent is a presented badge, so a badge that remains in the widget
    // tree after it was dismissed doesn't count.
    bool showsSendingBadge() const {
        return std::ranges::any_of(window->findChildren<QLabel*>(), [](const QLabel* label) {
            const auto* badge = dynamic_cast<const CanvasBadge*>(label->parentWidget());
            return badge && badge->isPresented() && label->text().startsWith("Sending");
        });
    }
};

TEST_F(ExportCommandsTest, ItemsWriteWhatTheWritersGiveForTheirOwnWindow) {
    // With a second document open, an export that took the wrong one could be noticed.
    app.newDocument();
    choose(kExportSVG);
    enterPath(folder / "out");
    choose(kExportPDF);
    // The name is entered without an extension, yet the results are read from out.svg and out.pdf,
    // so the export has to add it.
    enterPath(folder / "out");
    pump();
    EXPECT_EQ(written("out.svg"), SVGExporter::svgString(snapshot()));

    SKIP_WITHOUT_TOOL("pdftoppm");
    // The PDFs are compared as rendered pixels, so differences in their bytes that don't show are
    // accepted. This needs the tool, so the SVG is checked before the test may be skipped.
    EXPECT_TRUE(test::renderPdf(written("out.pdf"), 2).rgb == test::renderPdf(PDFExporter::pdfData(snapshot()), 2).rgb);
}

// Each item opens a dialog or sheet before anything is written or sent, so its title ends with an ellipsis, in the
// File menu and under the Export button alike.
TEST_F(ExportCommandsTest, ItemsThatAskFirstEndWithAnEllipsis) {
    for (const char* key : {kExportSVG, kExportPDF, kPrint, kSend}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(command(key).text().endsWith(QChar(0x2026)));
        EXPECT_TRUE(buttonItem(key).text().endsWith(QChar(0x2026)));
    }
}

TEST_F(ExportCommandsTest, RunningExportDisablesOnlyTheButtonsFileItems) {
    // There is no pump() before the first checks, since it would let the export finish and enable
    // the items again.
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
    // The export must still be running at both close requests, so nothing pumps in between.
    // Rejecting keeps the window, and the next request has to ask again.
    choose(kExportSVG);
    enterPath(folder / "out");
    choose("Menu.File.close");
    answer(QMessageBox::RejectRole);
    EXPECT_TRUE(window->isVisible());

    choose("Menu.File.close");
    answer(QMessageBox::DestructiveRole);
    EXPECT_TRUE(app.windows().empty());
}

TEST_F(ExportCommandsTest, SendIsOfferedOnlyWithAHostnameWithOrWithoutAKey) {
    // Pumps first so that a changed setting reaches the items, then expects the menu's and the
    // button's item to agree.
    const auto expectOffered = [this](bool isOffered) {
        pump();
        for (const QAction* item : {&command(kSend), &buttonItem(kSend)}) {
            EXPECT_EQ(item->isVisible(), isOffered);
            EXPECT_EQ(item->isEnabled(), isOffered);
        }
    };
    expectOffered(false);
    // A server may need no key, and a desktop without a keyring keeps none.
    AppSettings::setInkrelayHostname("plotter");
    expectOffered(true);
    AppSettings::setInkrelayAPIKey("key");
    expectOffered(true);
    AppSettings::setInkrelayHostname("");
    expectOffered(false);
}

TEST_F(ExportCommandsTest, SendShowsItsBadgeHoldsTheWindowOpenAndEndsInAToast) {
    test::PlotServer server;
    server.configureApplication();
    pump();
    choose(kSend);
    auto* sheet = window->findChild<InkrelaySendSheet*>();
    ASSERT_TRUE(sheet);
    // The button isn't ready as soon as the sheet appears, and a click on a disabled button would
    // do nothing.
    ASSERT_TRUE(test::runUntil([sheet] { return sheet->sendButton()->isEnabled(); }));
    EXPECT_TRUE(server.jobs().empty()) << "the sheet sends nothing itself";
    sheet->sendButton()->click();
    ASSERT_TRUE(test::runUntil([this] { return showsSendingBadge(); }));
    choose("Menu.File.close");
    answer(QMessageBox::RejectRole);

    // Lets the sending finish after the refused close. The job, the vanished badge and the toast
    // show that asking didn't interrupt it.
    pump();
    EXPECT_EQ(server.jobs().at(0).svg, SVGExporter::svgString(snapshot()));
    EXPECT_FALSE(showsSendingBadge());
    EXPECT_TRUE(window->canCloseAtOnce());
    EXPECT_EQ(window->findChild<orvane::ToastModifier*>()->viewModel().value().message,
              "“Untitled” was sent to Inkrelay.");
}

}  // namespace
}  // namespace penloom
