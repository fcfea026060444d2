/*
 * Derives a page size in millimetres, and the scale from user units to it, from the root element
 * of an SVG file. The view box is read first because it stands in for a missing width or height;
 * the final width then sets the scale.
 */
#include "Penloom/svg/import/SVGDocumentSize.h"

#include "Penloom/svg/SVGLimits.h"
#include "Penloom/svg/syntax/SVGLength.h"
#include "Penloom/svg/syntax/Tokens.h"
#include "platform/base/NumberText.h"

#include <algorithm>

namespace penloom::svg {

using platform::Rect;

namespace {

constexpr platform::Size kDefaultPageMM{210, 297};

std::optional<double> pageLength(const platform::XMLElement& root, std::string_view attribute) {
    const auto length = parseLength(root.attribute(attribute).value_or(""));
    // A negative or zero page length is an error in SVG; it counts as missing.
    if (!length || !isWithinReach(lengthInMillimetres(*length)) || !(lengthInMillimetres(*length) > 0))
        return std::nullopt;
    return lengthInMillimetres(*length);
}

}  // namespace

platform::AffineTransform SVGDocumentSize::rootTransform() const noexcept {
    // The corner is in user units, so it is subtracted before scaling: at a scale of 0.5 with the
    // corner at 10, x = 30 lands at 10 mm.
    return platform::AffineTransform::scaling(scale, scale).translated(-viewBox.minX(), -viewBox.minY());
}

std::optional<Rect> parseViewBox(std::string_view text) {
    std::vector<double> numbers;
    // Pieces that do not parse are skipped; the test below counts the readable ones.
    while (!text.empty())
        if (const auto number = platform::parseNumber(takeUntil(text, kSeparators)))
            numbers.push_back(*number);
    // A negative or zero width or height is an error that disables the view box; it counts as missing.
    if (numbers.size() != 4 || !(numbers[2] > 0) || !(numbers[3] > 0))
        return std::nullopt;
    return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
}

SVGDocumentSize parseDocumentSize(const platform::XMLElement& root) {
    const auto viewBox = parseViewBox(root.attribute("viewBox").value_or(""));
    // View box units are taken as millimetres here.
    const platform::Size fallback = viewBox ? viewBox->standardized().size() : kDefaultPageMM;

    SVGDocumentSize size;
    // The fallback has not been through `pageLength`, so it is capped here.
    size.widthMM = pageLength(root, "width").value_or(std::min(fallback.width, kMaxLengthMM));
    size.heightMM = pageLength(root, "height").value_or(std::min(fallback.height, kMaxLengthMM));
    size.viewBox = viewBox.value_or(Rect{0, 0, size.widthMM, size.heightMM});
    // A page 100 mm wide showing 400 units gives 0.25.
    if (size.viewBox.width != 0)
        size.scale = size.widthMM / std::abs(size.viewBox.width);
    return size;
}

}  // namespace penloom::svg
