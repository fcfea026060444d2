#pragma once

#include "Penloom/document/page/CustomPaperSize.h"
#include "Penloom/foundation/LengthUnit.h"

#include <optional>
#include <string>

namespace penloom {

/// The state of the custom paper-size sheet: a name and two dimensions as typed, in the display unit. Sizes are
/// millimetres everywhere else; a dimension whose text is still the one shown at the start keeps its stored
/// millimetres exactly, so that opening and saving a size in inches never drifts by the displayed rounding.
class CustomPaperSizeDraft {
public:
    /// No dimension is accepted below 10 mm.
    static constexpr double kMinSideMM = 10;
    /// Sides above this are clamped to it.
    static constexpr double kMaxStoredSideMM = 5000;
    /// Sides above this (10 m) are refused as a typing error rather than clamped.
    static constexpr double kMaxTypedSideMM = 10000;

    CustomPaperSizeDraft(const CustomPaperSize& initial, LengthUnit unit);

    std::string name;        ///< As typed.
    std::string widthText;   ///< As typed, in `unit()`.
    std::string heightText;  ///< As typed, in `unit()`.

    [[nodiscard]] LengthUnit unit() const noexcept { return unit_; }

    /// The number in a typed text: "," reads as ".", everything but digits, "." and "-" is dropped, and what remains
    /// must be one finite decimal number; none otherwise.
    [[nodiscard]] static std::optional<double> parseDimension(std::string_view text);
    /// The text a length starts with: the unit's fraction digits in the user's notation.
    [[nodiscard]] static std::string initialText(double millimetres, LengthUnit unit);

    /// The localisation key of what keeps Save disabled; none when the draft can be saved.
    [[nodiscard]] std::optional<std::string> problem() const;
    [[nodiscard]] bool canSave() const { return !problem().has_value(); }
    /// The finished size, shorter side as the width; none while `canSave()` is false.
    [[nodiscard]] std::optional<CustomPaperSize> result() const;

private:
    [[nodiscard]] std::optional<double> millimetres(const std::string& text, const std::string& initialText,
                                                    double initialMM) const;

    CustomPaperSize initial_;
    LengthUnit unit_;
    std::string initialWidthText_;
    std::string initialHeightText_;
};

}  // namespace penloom
