#include "Penloom/export/writers/DocumentThumbnail.h"

#include "Penloom/geometry/StrokeRasterizer.h"
#include "platform/base/Conversion.h"
#include "platform/base/Error.h"
#include "platform/graphics/PdfPageWriter.h"
#include "platform/system/Processors.h"

#include <algorithm>

namespace penloom {
using namespace platform;
namespace {

constexpr std::size_t kBandsPerProcessor = 3;

}  // namespace

std::string DocumentThumbnail::pdfData(const ExportSnapshot& snapshot) {
    try {
        PdfPageWriter pdf(snapshot.paperRect().size());
        const auto image = renderImage(snapshot);
        pdf.drawImage(*image, snapshot.paperRect());
        return pdf.finish();
    } catch (const Error&) {
        // A missing preview must not keep a document from being saved.
        return {};
    }
}

std::unique_ptr<BitmapContext> DocumentThumbnail::renderImage(const ExportSnapshot& snapshot) {
    const Size paper = snapshot.paperRect().size();
    const double scale = kLongerSidePixels / std::max(paper.width, paper.height);
    const auto pixels = [scale](double length) {
        return std::clamp(saturatingCast<int>(std::round(length * scale)), 1, kLongerSidePixels);
    };
    auto image = std::make_unique<BitmapContext>(pixels(paper.width), pixels(paper.height));
    image->concatenate(AffineTransform::scaling(scale, scale));
    image->fill(snapshot.paperRect(), snapshot.backgroundColor);

    // The strokes are inked in bands side by side, as on the canvas, and then laid on the paper. They borrow the
    // snapshot's paths, which outlive them.
    std::vector<DrawableStroke> strokes;
    for (const LayerExportSnapshot& layer : snapshot.layers)
        strokes.push_back({SharedPath(SharedPath(), &layer.path),
                           {.width = layer.lineWidthPt(),
                            .color = layer.lineColor,
                            .cap = layer.lineCap,
                            .dash = layer.isDashed() ? layer.dashPatternPt() : std::vector<double>{}}});
    BitmapContext ink(image->width(), image->height());
    // The whole page is in view, so many bands keep every CPU busy to the end.
    rasterizeStrokes(strokes, scale, {}, ink, CancellationToken::never(),
                     {.clip = snapshot.clipRect, .bandCount = kBandsPerProcessor * usableProcessorCount()});
    image->drawImage(ink, {0, 0, ink.width() / scale, ink.height() / scale});
    return image;
}

}  // namespace penloom
