#pragma once

#include "platform/graphics/Path.h"
#include "platform/graphics/StrokeStyle.h"

#include <memory>
#include <string>

struct _cairo;
struct _cairo_surface;

namespace platform {

class BitmapContext;

/// Something to draw on. The origin is the top left corner and y grows downwards.
class GraphicsContext {
public:
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    /// Remembers the transform and the clip for `restore`.
    void save();
    void restore();
    /// Applies `transform` to everything drawn from now on. One that collapses the plane hides it.
    void concatenate(const AffineTransform& transform);
    void clip(const Rect& rect);
    /// What is drawn until `endGroup` is blended in as one picture of that opacity, so overlaps do not darken.
    void beginGroup();
    void endGroup(double opacity);

    void fill(const Rect& rect, const Color& color);
    void fill(const Path& path, const Color& color);
    /// Points that are not finite leave a gap.
    void stroke(const Path& path, const StrokeStyle& style);
    /// One line in the system's bold sans-serif face, its line box centred on `center`.
    void fillBoldText(const std::string& text, Point center, double fontSize, const Color& color);
    /// Stretches `image` smoothly over `rect`, which must have an area. Throws `Error` when drawing `image` has failed.
    void drawImage(const BitmapContext& image, const Rect& rect);

protected:
    /// Takes over `surface`. Throws `Error` when it could not be created.
    explicit GraphicsContext(_cairo_surface* surface);
    ~GraphicsContext();

    [[nodiscard]] _cairo_surface* surface() const noexcept;
    /// Throws `Error` when drawing or writing has failed.
    void requireSuccess() const;

private:
    std::unique_ptr<_cairo, void (*)(_cairo*)> context_;
};

}  // namespace platform
