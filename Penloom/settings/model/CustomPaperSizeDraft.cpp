/*
 * Turns a paper size typed in the display unit into millimetres and checks it. The constructor
 * formats the stored sides and keeps a copy of each text, so that an untouched field can later be
 * recognised and its exact value reused. Validation and the final result go through the same
 * conversion, and the result is built only when validation finds no problem.
 */
#include "Penloom/settings/model/CustomPaperSizeDraft.h"

#include "Penloom/foundation/NumberFormatter.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace penloom {

namespace {

// For inches this is 10 / 25.4, about 0.3937.
double smallestInUnit(LengthUnit unit) {
    return CustomPaperSizeDraft::kMinSideMM / millimetersPerUnit(unit);
}

}  // namespace

// The initial texts are copied from widthText and heightText, which works because those members
// are declared, and so initialised, first.
CustomPaperSizeDraft::CustomPaperSizeDraft(const CustomPaperSize& initial, LengthUnit unit)
    : name(initial.name), widthText(initialText(initial.widthMM, unit)),
      heightText(initialText(initial.heightMM, unit)), initial_(initial), unit_(unit), initialWidthText_(widthText),
      initialHeightText_(heightText) {}

// "21,5 cm" gives 21.5, while "1,234.5" becomes "1.234.5" and gives none. Letters are dropped
// before parsing, so "1e3" reads as 13.
std::optional<double> CustomPaperSizeDraft::parseDimension(std::string_view text) {
    std::string kept;
    for (const char c : text) {
        const char d = c == ',' ? '.' : c;
        if ((d >= '0' && d <= '9') || d == '.' || d == '-')
            kept.push_back(d);
    }
    double value = 0;
    const auto [end, error] = std::from_chars(kept.data(), kept.data() + kept.size(), value);
    // from_chars stops at the first character that does not fit, so the end check is what refuses
    // leftovers such as the "-3" in "5-3".
    if (kept.empty() || error != std::errc() || end != kept.data() + kept.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string CustomPaperSizeDraft::initialText(double millimetres, LengthUnit unit) {
    const double value = fromMillimeters(millimetres, unit);
    std::string text = NumberFormatter::decimal(fractionDigits(unit)).string(value);
    // If the formatter yields nothing, the shortest text that reads back as the same double is
    // used, with "." as its decimal point.
    if (text.empty()) {
        char buffer[32];
        const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        text.assign(buffer, error == std::errc() ? end : buffer);
    }
    return text;
}

std::optional<double> CustomPaperSizeDraft::millimetres(const std::string& text, const std::string& initialText,
                                                        double initialMM) const {
    // The shown text is rounded; untouched, it stands for the stored value.
    if (text == initialText && std::isfinite(initialMM))
        return initialMM;
    const auto value = parseDimension(text);
    if (!value)
        return std::nullopt;
    return toMillimeters(*value, unit_);
}

std::optional<std::string> CustomPaperSizeDraft::problem() const {
    if (platform::trimmed(name).empty())
        return "Settings.OutputOptions.editNameMissing";
    // The width is checked first, so its problem is the one reported when both sides are wrong.
    for (const auto& [text, initialText, initialMM] :
         {std::tuple{&widthText, &initialWidthText_, initial_.widthMM},
          std::tuple{&heightText, &initialHeightText_, initial_.heightMM}}) {
        const auto mm = millimetres(*text, *initialText, initialMM);
        if (!mm)
            return "Settings.OutputOptions.editSizeUnreadable";
        // Compared in the unit, so that 0.394 in passes and 0.39 in does not.
        if (fromMillimeters(*mm, unit_) < smallestInUnit(unit_) && !(*mm >= kMinSideMM))
            return "Settings.OutputOptions.editSizeTooSmall";
        // Sides from 5000 to 10000 mm pass here and are cut down in result: a typed 7000 mm is
        // stored as 5000.
        if (*mm > kMaxTypedSideMM)
            return "Settings.OutputOptions.editSizeTooLarge";
    }
    return std::nullopt;
}

std::optional<CustomPaperSize> CustomPaperSizeDraft::result() const {
    if (!canSave())
        return std::nullopt;
    // canSave has just obtained a value from these same two conversions, so neither optional is
    // empty here.
    const double width = *millimetres(widthText, initialWidthText_, initial_.widthMM);
    const double height = *millimetres(heightText, initialHeightText_, initial_.heightMM);
    // A typed 297 by 210 is stored as 210 by 297. The lower clamp also lifts a side that passed
    // the comparison in the unit but lies a rounding error under 10 mm.
    return CustomPaperSize{.id = initial_.id,
                           .name = std::string(platform::trimmed(name)),
                           .widthMM = std::clamp(std::min(width, height), kMinSideMM, kMaxStoredSideMM),
                           .heightMM = std::clamp(std::max(width, height), kMinSideMM, kMaxStoredSideMM)};
}

}  // namespace penloom
