#pragma once

#include "platform/json/JsonReader.h"

namespace penloom {

/// The sheets that every installation knows: the metric ones up to `b5`, then the imperial ones.
enum class StandardPaper { a0, a1, a2, a3, a4, a5, b0, b1, b2, b3, b4, b5, letter, legal, ledger, ansiC, ansiD, ansiE };
constexpr auto caseNames(StandardPaper) {
    return platform::nameTable("A0", "A1", "A2", "A3", "A4", "A5", "B0", "B1", "B2", "B3", "B4", "B5", "Letter",
                               "Legal", "Ledger", "ANSI-C", "ANSI-D", "ANSI-E");
}

/// Whether the sheet is measured in millimetres rather than inches.
[[nodiscard]] constexpr bool isMetric(StandardPaper paper) noexcept {
    return paper < StandardPaper::letter;
}

/// The upright paper of a page. A custom size never equals a standard one, whatever its name and dimensions.
class PaperSize {
public:
    PaperSize(StandardPaper paper = StandardPaper::a4);
    /// A size of the user's own.
    [[nodiscard]] static PaperSize custom(std::string name, double widthMM, double heightMM);
    /// The standard size with exactly this name.
    [[nodiscard]] static std::optional<PaperSize> fromStandardName(std::string_view name);

    /// None for a custom size.
    [[nodiscard]] std::optional<std::string> standardName() const;
    /// The standard name, or the custom one, which may be empty.
    [[nodiscard]] const std::string& name() const noexcept { return name_; }
    [[nodiscard]] double widthMM() const noexcept { return widthMM_; }
    [[nodiscard]] double heightMM() const noexcept { return heightMM_; }

    [[nodiscard]] static PaperSize fromJson(const platform::JsonReader& json);
    /// A standard size is its name; a custom one is an object under the key "custom".
    [[nodiscard]] platform::JsonValue toJson() const;

    bool operator==(const PaperSize&) const = default;

private:
    PaperSize(std::string name, double widthMM, double heightMM);

    bool isCustom_;
    std::string name_;
    double widthMM_;
    double heightMM_;
};

}  // namespace penloom
