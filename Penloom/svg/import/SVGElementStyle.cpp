/*
 * Gathers the stroke properties that one element sets itself, and merges them with its parent's on
 * request. Attributes and style declarations pass through the same `applyStyleProperty`, and the
 * later call wins, so `resolveStyle` must read the declarations second. A property left unset is
 * what lets `inheriting` reach for the parent's value.
 */
#include "Penloom/svg/import/SVGElementStyle.h"

#include "Penloom/svg/SVGLimits.h"
#include "Penloom/svg/syntax/SVGColor.h"
#include "Penloom/svg/syntax/SVGLength.h"
#include "Penloom/svg/syntax/Tokens.h"

namespace penloom::svg {
namespace {

// The result refers to one of the arguments, so a temporary passed in must be copied from within
// the same expression, as the callers here do.
template <typename T>
const std::optional<T>& firstSet(const std::optional<T>& preferred, const std::optional<T>& fallback) {
    return preferred ? preferred : fallback;
}

// An empty list and no list differ: "none" gives an empty one, which blocks a parent's dashes,
// while an unreadable list gives none and lets them through.
std::optional<std::vector<double>> parseDashList(std::string_view value) {
    if (value == "none")
        return std::vector<double>{};
    std::vector<double> lengths = parseNumberList(value);
    if (lengths.empty() || lengths.size() > kMaxDashLengths)
        return std::nullopt;
    return lengths;
}

void applyStyleProperty(std::string_view name, std::string_view value, SVGElementStyle& style) {
    value = trimBlanks(value);
    if (value.empty())
        return;
    if (name == "stroke") {
        // "none" only withdraws the element's own colour: inside a stroked group it is still drawn.
        style.color = value == "none" ? std::nullopt : firstSet(parseColor(value), style.color);
    } else if (name == "stroke-width") {
        if (const auto length = parseLength(value))
            style.width = length->value;
    } else if (name == "stroke-dasharray") {
        style.dash = parseDashList(value);
    } else if (name == "stroke-linecap") {
        style.lineCap = firstSet(platform::caseNamed<platform::LineCap>(value), style.lineCap);
    }
}

}  // namespace

SVGElementStyle SVGElementStyle::inheriting(const SVGElementStyle& parent) const {
    return {firstSet(color, parent.color), firstSet(width, parent.width), firstSet(dash, parent.dash),
            firstSet(lineCap, parent.lineCap)};
}

SVGElementStyle resolveStyle(const platform::XMLElement& element) {
    SVGElementStyle style;
    for (const auto& [name, value] : element.attributes)
        applyStyleProperty(name, value, style);

    std::string_view declarations = element.attribute("style").value_or("");
    while (!declarations.empty()) {
        // `takeUntil` also shortens its input. From "stroke: red; stroke-width: 2" it takes
        // "stroke: red", then the name "stroke", and leaves " red" in `declaration` as the value.
        // Without a colon the value is empty and is ignored.
        std::string_view declaration = takeUntil(declarations, ";");
        const std::string_view name = trimBlanks(takeUntil(declaration, ":"));
        applyStyleProperty(name, declaration, style);
    }
    return style;
}

}  // namespace penloom::svg
