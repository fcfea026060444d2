/*
 * Draws paths, images and text through a cairo context that holds the target surface. Fills and
 * strokes set their colour, add an outline to cairo's current path and then consume it, so nothing
 * is left over for the next call. An error sticks to a cairo context and makes later drawing do
 * nothing; `requireSuccess` turns it into an exception.
 */
#include "platform/graphics/GraphicsContext.h"

#include "platform/base/Error.h"
#include "platform/graphics/BitmapContext.h"
#include "platform/graphics/CubicBezier.h"

#include <cairo.h>

#include <algorithm>

namespace platform {
namespace {

void setColor(cairo_t* context, const Color& color) {
    cairo_set_source_rgba(context, color.red, color.green, color.blue, color.alpha);
}

void addCurve(cairo_t* context, const CubicBezier& curve) {
    cairo_curve_to(context, curve.control1.x, curve.control1.y, curve.control2.x, curve.control2.y, curve.end.x,
                   curve.end.y);
}

void addPath(cairo_t* context, const Path& path) {
    for (const auto [verb, points] : path) {
        // An element with a point that is not finite is dropped and the subpath broken off. A line
        // that follows then starts a new subpath at its own end point instead of bridging the gap.
        if (!std::ranges::all_of(points, &Point::isFinite)) {
            cairo_new_sub_path(context);
            continue;
        }
        switch (verb) {
        case PathVerb::move:
            cairo_move_to(context, points[0].x, points[0].y);
            break;
        case PathVerb::line:
            cairo_line_to(context, points[0].x, points[0].y);
            break;
        case PathVerb::quad: {
            // Cairo has no quadratic curves, so the curve is raised to a cubic, which needs its
            // starting point. Without a current point the control point stands in. For a curve
            // from 0 by way of 3 to 6, the cubic's controls are 2 and 4.
            Point current = points[0];
            if (cairo_has_current_point(context))
                cairo_get_current_point(context, &current.x, &current.y);
            addCurve(context, CubicBezier::fromQuadratic(current, points[0], points[1]));
            break;
        }
        case PathVerb::cubic:
            // The empty start is not read, as cairo continues from its current point.
            addCurve(context, {{}, points[0], points[1], points[2]});
            break;
        case PathVerb::close:
            cairo_close_path(context);
            break;
        }
    }
}

}  // namespace

// Takes over the caller's reference to `surface`: `cairo_create` adds one of its own, so the
// caller's is dropped here. If creation failed, the exception still releases `context_`.
GraphicsContext::GraphicsContext(cairo_surface_t* surface) : context_(cairo_create(surface), cairo_destroy) {
    cairo_surface_destroy(surface);
    requireSuccess();
}

GraphicsContext::~GraphicsContext() = default;

void GraphicsContext::save() {
    cairo_save(context_.get());
}
// Needs a matching `save`; without one cairo puts the context into an error state.
void GraphicsContext::restore() {
    cairo_restore(context_.get());
}

void GraphicsContext::concatenate(const AffineTransform& transform) {
    // Cairo takes a matrix without an inverse as a lasting error. An empty clip hides the drawing
    // instead, until the state is restored.
    if (!transform.inverted())
        return clip({});
    const cairo_matrix_t matrix{transform.a, transform.b, transform.c, transform.d, transform.tx, transform.ty};
    cairo_transform(context_.get(), &matrix);
}

void GraphicsContext::clip(const Rect& rect) {
    // A rectangle that is not finite clips everything away.
    const Rect area = rect.isFinite() ? rect : Rect{};
    cairo_rectangle(context_.get(), area.x, area.y, area.width, area.height);
    cairo_clip(context_.get());
}

void GraphicsContext::beginGroup() {
    cairo_push_group(context_.get());
}

// Paints what was drawn since `beginGroup` as one picture, so overlapping shapes do not show
// through each other at partial opacity.
void GraphicsContext::endGroup(double opacity) {
    cairo_pop_group_to_source(context_.get());
    cairo_paint_with_alpha(context_.get(), opacity);
}

void GraphicsContext::fill(const Rect& rect, const Color& color) {
    Path outline;
    outline.addRect(rect);
    fill(outline, color);
}

void GraphicsContext::fill(const Path& path, const Color& color) {
    setColor(context_.get(), color);
    addPath(context_.get(), path);
    cairo_fill(context_.get());
}

void GraphicsContext::stroke(const Path& path, const StrokeStyle& style) {
    // Both tables are indexed by the numeric value of the style's case, so their order must follow
    // the enumerations.
    static constexpr cairo_line_cap_t kCaps[] = {CAIRO_LINE_CAP_BUTT, CAIRO_LINE_CAP_ROUND, CAIRO_LINE_CAP_SQUARE};
    static constexpr cairo_line_join_t kJoins[] = {CAIRO_LINE_JOIN_MITER, CAIRO_LINE_JOIN_ROUND, CAIRO_LINE_JOIN_BEVEL};
    if (!std::isfinite(style.width))
        return;
    cairo_t* context = context_.get();
    setColor(context, style.color);
    cairo_set_line_width(context, style.width);
    cairo_set_line_cap(context, kCaps[static_cast<int>(style.cap)]);
    cairo_set_line_join(context, kJoins[static_cast<int>(style.join)]);
    // A count of 0 draws a solid line. Cairo would take an invalid pattern, such as one of zeros
    // only, as an error.
    cairo_set_dash(context, style.dash.data(), isDrawableDash(style.dash) ? static_cast<int>(style.dash.size()) : 0,
                   style.dashPhase);
    addPath(context, path);
    cairo_stroke(context);
}

void GraphicsContext::drawImage(const BitmapContext& image, const Rect& rect) {
    // A failed image throws here, before its error can spread to this context.
    image.requireSuccess();
    save();
    // Scales image pixels to `rect`: an image 200 pixels wide gets the factor 0.25 in a rectangle
    // 50 wide.
    concatenate({rect.width / image.width(), 0, 0, rect.height / image.height(), rect.x, rect.y});
    cairo_set_source_surface(context_.get(), image.surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(context_.get()), CAIRO_FILTER_BEST);
    cairo_paint(context_.get());
    restore();
}

void GraphicsContext::fillBoldText(const std::string& text, Point center, double fontSize, const Color& color) {
    cairo_t* context = context_.get();
    cairo_select_font_face(context, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, fontSize);
    cairo_font_extents_t line;
    cairo_font_extents(context, &line);
    cairo_text_extents_t run;
    cairo_text_extents(context, text.c_str(), &run);

    setColor(context, color);
    // Centres by the advance and the font's line height, not by the ink, so the baseline does not
    // depend on the letters. With ascent 9 and descent 3 it lies 3 below `center`, and the line
    // reaches 6 to either side.
    cairo_move_to(context, center.x - run.x_advance / 2, center.y + (line.ascent - line.descent) / 2);
    cairo_text_path(context, text.c_str());
    cairo_fill(context);
}

cairo_surface_t* GraphicsContext::surface() const noexcept {
    return cairo_get_target(context_.get());
}

void GraphicsContext::requireSuccess() const {
    // The context and its surface keep separate statuses, so both are checked.
    for (const cairo_status_t status : {cairo_status(context_.get()), cairo_surface_status(surface())})
        if (status != CAIRO_STATUS_SUCCESS)
            throw Error(std::string("The drawing could not be made: ") + cairo_status_to_string(status) + ".");
}

}  // namespace platform
