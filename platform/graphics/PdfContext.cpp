#include "platform/graphics/PdfContext.h"

#include "platform/base/Error.h"
#include "platform/graphics/CairoStream.h"

#include <cairo-pdf.h>

namespace platform {
namespace {

cairo_surface_t* makeSurface(Size size, std::string& bytes) {
    if (!(size.width > 0 && size.height > 0 && std::isfinite(size.width * size.height)))
        throw Error("The PDF page has no valid size.");
    return cairo_pdf_surface_create_for_stream(appendToString, &bytes, size.width, size.height);
}

}  // namespace

PdfContext::PdfContext(Size pageSize) : PdfContext(pageSize, std::make_unique<std::string>()) {}

PdfContext::PdfContext(Size pageSize, std::unique_ptr<std::string> bytes)
    : GraphicsContext(makeSurface(pageSize, *bytes)), bytes_(std::move(bytes)) {}

// The surface writes its trailer when it ends, which has to happen while the buffer is alive.
PdfContext::~PdfContext() {
    cairo_surface_finish(surface());
}

std::string PdfContext::finish() {
    cairo_surface_show_page(surface());
    cairo_surface_finish(surface());
    requireSuccess();
    return std::move(*bytes_);
}

}  // namespace platform
