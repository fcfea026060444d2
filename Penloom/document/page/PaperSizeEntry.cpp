/*
 * Turns a row of the catalogue into the paper of a page or into the text of a menu item.
 */
#include "Penloom/document/page/PaperSizeEntry.h"

#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/NumberFormatter.h"

namespace penloom {

PaperSize PaperSizeEntry::paperSize() const {
    if (identifier.isCustom())
        return PaperSize::custom(name, widthMM, heightMM);
    // The name alone decides here, not the row's own dimensions; an unknown one gives A4.
    return PaperSize::fromStandardName(name).value_or(StandardPaper::a4);
}

std::string PaperSizeEntry::label(PageOrientation orientation, std::optional<LengthUnit> unit) const {
    const LengthUnit shownUnit = unit ? *unit : AppSettings::displayUnit();
    const NumberFormatter& formatter = NumberFormatter::decimal(shownUnit == LengthUnit::millimeters ? 0 : 1);
    const auto shown = [&](double lengthMM) { return formatter.string(fromMillimeters(lengthMM, shownUnit)); };
    // Swapped before formatting, so A4 in landscape reads 297 × 210.
    const platform::Size size = oriented({widthMM, heightMM}, orientation);
    const std::string symbol(platform::caseName(shownUnit));
    return name + " (" + shown(size.width) + " × " + shown(size.height) + " " + symbol + ")";
}

}  // namespace penloom
