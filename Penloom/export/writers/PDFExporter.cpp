/*
 * Draws a snapshot as vector strokes on one page: a background where it is not white, then the
 * layers in order, with the polylines that PlotterGeometry yields. The fill is measured in points
 * and the strokes in millimetres, so the scaling has to stand between them.
 */
#include "Penloom/export/writers/PDFExporter.h"

#include "Penloom/export/writers/PlotterGeometry.h"
#include "Penloom/geometry/Units.h"
#include "platform/graphics/PdfPageWriter.h"

namespace penloom {
using namespace platform;
namespace {

void drawLayer(PdfPageWriter& pdf, const LayerExportSnapshot& layer, const PlotterGeometry& geometry) {
    StrokeStyle pen{.width = layer.penWidthMM(), .color = layer.lineColor, .cap = layer.lineCap};
    // Set only where the geometry leaves the dashes uncut; a pattern over pieces already cut would
    // dash them again.
    if (PlotterGeometry::needsDashPattern(layer))
        pen.dash = layer.dashPatternMM;

    // Each polyline is stroked by itself, so translucent ink darkens where strokes cross, as it does on paper.
    pdf.setStroke(pen);
    for (const Polyline& stroke : geometry.strokes(layer))
        pdf.stroke(stroke);
}

}  // namespace

std::string PDFExporter::pdfData(const ExportSnapshot& snapshot) {
    PdfPageWriter pdf(snapshot.paperRect().size());
    if (!snapshot.hasWhiteBackground())
        pdf.fill(snapshot.paperRect(), snapshot.backgroundColor);
    pdf.concatenate(AffineTransform::scaling(kPointsPerMillimeter, kPointsPerMillimeter));

    const PlotterGeometry geometry(snapshot);
    for (const LayerExportSnapshot& layer : snapshot.layers)
        drawLayer(pdf, layer, geometry);
    return pdf.finish();
}

}  // namespace penloom
