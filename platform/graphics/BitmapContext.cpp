/*
 * Keeps a drawing in a cairo ARGB32 image surface and lets callers read and write its pixels
 * directly. Direct access goes through `rowOf`, which flushes cairo's pending drawing first and
 * does not check the row number. After a direct write cairo must be told that the pixels changed:
 * `setRow` does so itself, while `rowPixels` leaves it to `didWritePixels`.
 */
#include "platform/graphics/BitmapContext.h"

#include "platform/base/Error.h"
#include "platform/graphics/CairoStream.h"

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

unsigned char* rowOf(cairo_surface_t* surface, int y) {
    cairo_surface_flush(surface);
    return cairo_image_surface_get_data(surface) + std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface);
}

// Cairo tells user data apart by the address of the key, so its content does not matter.
const cairo_user_data_key_t kOwnedPixels{};

/// An image surface on pixels of its own that are left as they come, or cairo's surface for the error.
cairo_surface_t* unclearedSurface(int width, int height) {
    // Cairo gives -1 for a width it cannot handle. Its own surface is then returned, so that the
    // error status reaches the base constructor.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride <= 0 || height <= 0)
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    auto* pixels = static_cast<unsigned char*>(std::malloc(static_cast<std::size_t>(stride) * height));
    if (!pixels)
        return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_t* surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride);
    // Once attached as user data, the pixels are freed by cairo together with the surface.
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS &&
        cairo_surface_set_user_data(surface, &kOwnedPixels, pixels, std::free) == CAIRO_STATUS_SUCCESS)
        return surface;
    // The pixels were not attached, so destroying the surface leaves them to be freed by hand.
    cairo_surface_destroy(surface);
    std::free(pixels);
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

}  // namespace

BitmapContext::BitmapContext(int width, int height)
    : GraphicsContext(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

BitmapContext::BitmapContext(int width, int height, UnclearedPixels)
    : GraphicsContext(unclearedSurface(width, height)) {}

int BitmapContext::width() const noexcept {
    return cairo_image_surface_get_width(surface());
}
int BitmapContext::height() const noexcept {
    return cairo_image_surface_get_height(surface());
}

Color BitmapContext::pixel(int x, int y) const noexcept {
    std::uint32_t argb = 0;
    // Outside the image `argb` stays 0, which reads as transparent.
    if (x >= 0 && y >= 0 && x < width() && y < height()) {
        std::memcpy(&argb, rowOf(surface(), y) + x * sizeof argb, sizeof argb);
    }
    const double alpha = argb >> 24;
    // The stored components are premultiplied.
    const auto component = [&](int shift) { return alpha > 0 ? (argb >> shift & 0xFF) / alpha : 0; };
    // For 0x80800000, alpha is 128 and red is 128 / 128 = 1, with an opacity of 128 / 255.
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
    // A failed drawing throws here instead of being encoded.
    requireSuccess();
    std::string bytes;
    if (cairo_surface_write_to_png_stream(surface(), appendToString, &bytes) != CAIRO_STATUS_SUCCESS)
        throw Error("The image could not be written as PNG.");
    return bytes;
}

}  // namespace platform
