/*
 * Prints a snapshot through Qt at true size. `configure` proposes paper and orientation
 * beforehand; `print` takes the printer as it then is, maps points to its dots and strokes the
 * layers.
 */
#include "Penloom/app/printing/PrintExporter.h"

#include "OrvaneCore/ui/bridge/QtGraphics.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/geometry/Units.h"
#include "platform/base/Error.h"

#include <QPainter>
#include <QPrinter>

namespace penloom {
using namespace platform;
using orvane::toQt;
namespace {

[[noreturn]] void throwPrintFailure(const QPrinter& printer) {
    const QString file = printer.outputFileName();
    throw Error(file.isEmpty() ? localizedFormat("Print.Error.printer%@", printer.printerName().toStdString())
                               : localizedFormat("Print.Error.file%@", file.toStdString()));
}

}  // namespace

void PrintExporter::configure(QPrinter& printer) const {
    const QSizeF paper(snapshot_->paperWidthMM, snapshot_->paperHeightMM);
    const bool isLandscape = paper.width() > paper.height();
    // The size is given upright and the orientation turns it: 297 x 210 mm becomes 210 x 297 with
    // Landscape. Square paper counts as portrait.
    printer.setPageSize(QPageSize(isLandscape ? paper.transposed() : paper, QPageSize::Millimeter));
    printer.setPageOrientation(isLandscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setPageMargins({});
}

void PrintExporter::print(QPrinter& printer) const {
    printer.setFullPage(true);  // The page setup dialog may have brought margins back.
    QPainter painter;
    if (!painter.begin(&printer))
        throwPrintFailure(printer);

    const double dotsPerPoint = printer.resolution() / kPointsPerInch;
    painter.scale(dotsPerPoint, dotsPerPoint);
    // Follows the scaling, so the offset is in points. Equal papers need no shift; larger paper
    // gets the same extra margin on opposite sides, and smaller paper crops evenly.
    painter.translate(printer.pageLayout().fullRect(QPageLayout::Point).center() -
                      toQt(snapshot_->paperRect().center()));
    drawSnapshot(painter);
    // Output may fail as late as the end of the job, so success is known only after `end`.
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throwPrintFailure(printer);
}

void PrintExporter::drawSnapshot(QPainter& painter) const {
    painter.setClipRect(toQt(snapshot_->clipRect));
    for (const LayerExportSnapshot& layer : snapshot_->layers) {
        painter.setPen(toQt(StrokeStyle{.width = layer.lineWidthPt(),
                                        .color = layer.lineColor,
                                        .cap = layer.lineCap,
                                        .dash = layer.dashPatternPt()}));
        // `drawPath` would also fill with the painter's brush; a new painter has none, so only the
        // stroke is drawn. Later layers cover earlier ones.
        painter.drawPath(toQt(layer.path));
    }
}

}  // namespace penloom
