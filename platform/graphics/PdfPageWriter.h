#pragma once

#include "platform/graphics/AffineTransform.h"
#include "platform/graphics/StrokeStyle.h"

#include <map>
#include <span>
#include <string>
#include <vector>

namespace platform {

class BitmapContext;

/// Writes a one-page vector PDF of fills, polylines and images in memory, its content stream composed here, which is
/// many times faster than a drawing library for pages of millions of segments. The origin is the top left corner, y
/// grows downwards, and the units are points until `concatenate` changes them. Coordinates are written to 1/10 000 of a
/// unit.
class PdfPageWriter {
public:
    /// Throws `Error` unless the page has a positive, finite size.
    explicit PdfPageWriter(Size pageSize);

    /// Applies `transform` to everything drawn from now on.
    void concatenate(const AffineTransform& transform);
    void fill(const Rect& rect, const Color& color);
    /// The pen for the polylines that follow.
    void setStroke(const StrokeStyle& style);
    /// Inks `points` as one stroke, so that translucent ink darkens where separate strokes cross. Points that are not
    /// finite leave a gap; a single point draws nothing.
    void stroke(std::span<const Point> points);

    /// Stretches `image` smoothly over `rect`, which must have an area. Throws `Error` when drawing `image` has failed.
    void drawImage(const BitmapContext& image, const Rect& rect);

    /// The file's bytes, its streams compressed. Call it once, last.
    [[nodiscard]] std::string finish();

private:
    /// The samples of an image, without premultiplication.
    struct Image {
        int width;
        int height;
        std::string rgb;
        std::string alpha;  ///< Empty when the image is opaque.
    };

    /// Selects the graphics state of `alpha` for strokes and fills, made on first use.
    void setOpacity(double alpha);
    void appendNumber(double value);
    void appendPoint(Point point, char operation);

    Size pageSize_;
    std::string content_;
    std::map<double, int> opacityStates_;  ///< Each alpha in use, with the number of its graphics state.
    double opacity_ = 1;
    bool inks_ = true;  ///< False after a pen whose width is not finite.
    std::vector<double> dash_;
    double dashPhase_ = 0;
    std::vector<Image> images_;
};

}  // namespace platform
