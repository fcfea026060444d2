/*
 * Folds a list of named entries into one transform, reading from left to right. Each entry becomes
 * a transform of its own, with defaults for numbers left out, and is placed in front of what was
 * gathered before.
 */
#include "Penloom/svg/syntax/TransformList.h"

#include "Penloom/svg/syntax/Tokens.h"
#include "platform/graphics/Angle.h"

#include <algorithm>

namespace penloom::svg {

using platform::AffineTransform;

namespace {

constexpr std::string_view kWhitespace = " \t\n\r";

AffineTransform entryTransform(std::string_view name, const std::vector<double>& arguments) {
    const auto argument = [&](std::size_t index, double fallback) {
        return index < arguments.size() ? arguments[index] : fallback;
    };
    const double angle = platform::toRadians(argument(0, 0));
    if (name == "matrix" && arguments.size() >= 6)
        return {arguments[0], arguments[1], arguments[2], arguments[3], arguments[4], arguments[5]};
    if (name == "translate")
        return AffineTransform::translation(argument(0, 0), argument(1, 0));
    // A missing second number repeats the first, so `scale(2)` scales both axes by 2.
    if (name == "scale")
        return AffineTransform::scaling(argument(0, 1), argument(1, argument(0, 1)));
    if (name == "rotate") {
        const auto pivot = arguments.size() >= 3 ? platform::Point{arguments[1], arguments[2]} : platform::Point{};
        // The last step acts first: the pivot moves to the origin, the turn happens there, and the
        // pivot moves back.
        return AffineTransform::translation(pivot.x, pivot.y).rotated(angle).translated(-pivot.x, -pivot.y);
    }
    if (name == "skewX")
        return {.c = std::tan(angle)};
    if (name == "skewY")
        return {.b = std::tan(angle)};
    return {};
}

}  // namespace

AffineTransform parseTransform(std::string_view text) {
    AffineTransform result;
    while (true) {
        skip(text, kSeparators);
        const std::string_view name(text.begin(), std::ranges::find_if_not(text, isLetter));
        text.remove_prefix(name.size());
        skip(text, kWhitespace);
        // The end of the text lands here as well, which is how a complete list ends the loop.
        if (!text.starts_with('('))
            return result;
        text.remove_prefix(1);
        // For `translate(10,0) scale(2)` the scale acts before the translation, so (1, 0) goes to
        // (2, 0) and on to (12, 0).
        result = entryTransform(name, parseNumberList(takeUntil(text, ")"))).then(result);
    }
}

}  // namespace penloom::svg
