#include "platform/graphics/BitmapContext.h"

#include "platform/base/Error.h"
#include "platform/graphics/CairoStream.h"

#include <cstring>

namespace platform {
namespace {

unsigned char* rowOf(cairo_surface_t* surface, int y) {
    cairo_surface_flush(surface);
    return cairo_image_surface_get_data(surface) + std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface);
}

}  // namespace

BitmapContext::BitmapContext(int width, int height)
    : GraphicsContext(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

int BitmapContext::width() const noexcept {
    return cairo_image_surface_get_width(surface());
}
int BitmapContext::height() const noexcept {
    return cairo_image_surface_get_height(surface());
}

Color BitmapContext::pixel(int x, int y) const noexcept {
    std::uint32_t argb = 0;
    if (x >= 0 && y >= 0 && x < width() && y < height()) {
        std::memcpy(&argb, rowOf(surface(), y) + x * sizeof argb, sizeof argb);
    }
    const double alpha = argb >> 24;
    // The stored components are premultiplied.
    const auto component = [&](int shift) { return alpha > 0 ? (argb >> shift & 0xFF) / alpha : 0; };
    return {component(16), component(8), component(0), alpha / 255};
}

const unsigned char* BitmapContext::pixels() const noexcept {
    return rowOf(surface(), 0);
}

void BitmapContext::setRow(int y, const void* pixels) noexcept {
    std::memcpy(rowOf(surface(), y), pixels, width() * sizeof(std::uint32_t));
    cairo_surface_mark_dirty(surface());
}

std::uint32_t* BitmapContext::rowPixels(int y) noexcept {
    // ARGB32 rows are whole pixels long, so the data is suitably aligned.
    return reinterpret_cast<std::uint32_t*>(rowOf(surface(), y));
}

void BitmapContext::didWritePixels() noexcept {
    cairo_surface_mark_dirty(surface());
}

std::string BitmapContext::pngData() const {
    requireSuccess();
    std::string bytes;
    if (cairo_surface_write_to_png_stream(surface(), appendToString, &bytes) != CAIRO_STATUS_SUCCESS)
        throw Error("The image could not be written as PNG.");
    return bytes;
}

}  // namespace platform
