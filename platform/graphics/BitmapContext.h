#pragma once

#include "platform/graphics/GraphicsContext.h"

#include <cstdint>

namespace platform {

/// Draws an anti-aliased ARGB32 image, transparent at first. Units are pixels.
class BitmapContext : public GraphicsContext {
public:
    /// Throws `Error` for a size that cannot be allocated.
    BitmapContext(int width, int height);

    /// Leaves the pixels as the memory held them, for a caller that writes every one before any is read: clearing a
    /// large image takes a while on one thread.
    struct UnclearedPixels {};
    BitmapContext(int width, int height, UnclearedPixels);

    [[nodiscard]] int width() const noexcept;
    [[nodiscard]] int height() const noexcept;
    /// The colour of a pixel; transparent outside the image.
    [[nodiscard]] Color pixel(int x, int y) const noexcept;
    /// The premultiplied ARGB32 pixels, row after row without padding; valid while the context lives.
    [[nodiscard]] const unsigned char* pixels() const noexcept;
    /// Overwrites a row with `width()` premultiplied ARGB32 pixels.
    void setRow(int y, const void* pixels) noexcept;
    /// The `width()` premultiplied ARGB32 pixels of row `y`, to be written in place, each row by one thread at a
    /// time. `didWritePixels` must follow before the image is drawn or read through the context.
    [[nodiscard]] std::uint32_t* rowPixels(int y) noexcept;
    void didWritePixels() noexcept;
    /// The image as the bytes of a PNG file.
    [[nodiscard]] std::string pngData() const;
    /// Throws `Error` when drawing into the image has failed.
    using GraphicsContext::requireSuccess;
};

}  // namespace platform
