/*
 * Reads a number with an optional unit and converts page lengths to millimetres, both from one
 * table of units.
 */
#include "Penloom/svg/syntax/SVGLength.h"

#include "Penloom/geometry/Units.h"
#include "Penloom/svg/syntax/Tokens.h"
#include "platform/base/NumberText.h"

#include <algorithm>

namespace penloom::svg {
namespace {

/// `count` of the unit make `millimetres`.
struct UnitDefinition {
    SVGLengthUnit unit;
    std::string_view suffix;
    double millimetres;
    double count;
};

// Every SVGLengthUnit needs a row, because lengthInMillimetres() uses the row it finds without a
// check.
constexpr UnitDefinition kUnits[] = {
    {SVGLengthUnit::none, "", 1, 1},
    {SVGLengthUnit::mm, "mm", 1, 1},
    {SVGLengthUnit::cm, "cm", 10, 1},
    {SVGLengthUnit::in, "in", kMillimetersPerInch, 1},
    {SVGLengthUnit::px, "px", kMillimetersPerInch, 96},
    {SVGLengthUnit::pt, "pt", kMillimetersPerInch, kPointsPerInch},
    {SVGLengthUnit::pc, "pc", kMillimetersPerInch, 6},
};

}  // namespace

std::optional<SVGLength> parseLength(std::string_view text) {
    text = trimBlanks(text);
    // This takes the number off the front of `text`, so the rest is the suffix. Trimming it again
    // accepts `10 mm`, and an empty rest matches the unit `none`.
    const auto value = platform::consumeNumber(text);
    const auto* definition = std::ranges::find(kUnits, trimBlanks(text), &UnitDefinition::suffix);
    if (!value || definition == std::end(kUnits))
        return std::nullopt;
    return SVGLength{*value, definition->unit};
}

double lengthInMillimetres(SVGLength length) noexcept {
    const UnitDefinition& definition = *std::ranges::find(kUnits, length.unit, &UnitDefinition::unit);
    // 48 px gives 48 * 25.4 / 96 = 12.7.
    return length.value * definition.millimetres / definition.count;
}

}  // namespace penloom::svg
