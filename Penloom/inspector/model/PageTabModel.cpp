/*
 * Answers what the page tab shows and turns its choices into edits. Each setter closes an open
 * edit before it hands the editor a new value, so that two changes do not end up in one step. The
 * paper entries come from the caller, and both lookups go through them in order, so the first
 * match wins.
 */
#include "Penloom/inspector/model/PageTabModel.h"

#include <cmath>

namespace penloom {
namespace {

constexpr double kCustomSizeToleranceMM = 0.05;
constexpr double kResetMarginMM = 10;

// A custom entry carries its own name and dimensions; any other is looked up by name and gives
// none when the name is not a standard one.
std::optional<PaperSize> sizeOf(const PaperSizeEntry& entry) {
    if (entry.identifier.isCustom())
        return PaperSize::custom(entry.name, entry.widthMM, entry.heightMM);
    return PaperSize::fromStandardName(entry.name);
}

}  // namespace

std::optional<PaperSizeIdentifier> PageTabModel::selectedEntry(const std::vector<PaperSizeEntry>& entries,
                                                               const PaperSize& size) {
    // Custom and standard sizes do not match each other, even with equal dimensions. A custom size
    // of 100.03 × 150 mm matches an entry of 100 × 150 mm; one of 100.06 × 150 mm does not.
    const bool isCustom = !size.standardName();
    for (const PaperSizeEntry& entry : entries) {
        if (entry.identifier.isCustom()) {
            if (isCustom && std::abs(size.widthMM() - entry.widthMM) < kCustomSizeToleranceMM &&
                std::abs(size.heightMM() - entry.heightMM) < kCustomSizeToleranceMM)
                return entry.identifier;
        } else if (const std::optional<PaperSize> standard = PaperSize::fromStandardName(entry.name);
                   standard && *standard == size) {
            return entry.identifier;
        }
    }
    return std::nullopt;
}

std::string PageTabModel::currentSizeLabel(const DocumentProperties& page, LengthUnit unit) {
    const PaperSize& size = page.pageSize;
    const PaperSizeEntry entry{.name = {}, .widthMM = size.widthMM(), .heightMM = size.heightMM()};
    std::string label = entry.label(page.orientation, unit);  // " (w × h unit)" for an empty name
    // Drops the leading space and parenthesis and the closing one, three bytes in all: " (210 ×
    // 297 mm)" becomes "210 × 297 mm". This depends on the exact form of the entry's label.
    std::string dimensions = label.substr(2, label.size() - 3);
    if (!size.standardName() && !size.name().empty())
        return size.name() + " (" + dimensions + ")";
    return dimensions;
}

void PageTabModel::choosePaperSize(const std::vector<PaperSizeEntry>& entries, const PaperSizeIdentifier& identifier) {
    for (const PaperSizeEntry& entry : entries)
        if (entry.identifier == identifier) {
            // Reached on a match only; an identifier that is not in the list leaves even an open
            // edit as it is.
            editor_.closeOpenEdit();
            editor_.setPaperSize(sizeOf(entry).value_or(PaperSize(StandardPaper::a4)));
            return;
        }
}

void PageTabModel::setOrientation(PageOrientation orientation) {
    editor_.closeOpenEdit();
    editor_.setOrientation(orientation);
}

void PageTabModel::setColor(const std::string& color) {
    editor_.closeOpenEdit();
    editor_.setBackground(color);
}

double PageTabModel::margin(const DocumentMargins& margins, Side side) {
    switch (side) {
    case Side::top:
        return margins.top;
    case Side::bottom:
        return margins.bottom;
    case Side::left:
        return margins.left;
    case Side::right:
        break;
    }
    return margins.right;
}

void PageTabModel::setMargin(Side side, double millimeters) {
    // The editor takes all four margins at once, so the other three are copied from the page. The
    // value is stored as given, without a limit here.
    DocumentMargins margins = page().margins;
    (side == Side::top      ? margins.top
     : side == Side::bottom ? margins.bottom
     : side == Side::left   ? margins.left
                            : margins.right) = millimeters;
    editor_.closeOpenEdit();
    editor_.setMargins(margins);
}

void PageTabModel::resetPaper() {
    const DocumentProperties defaults = DocumentProperties::fromSettings();
    // Starts from the current page, so that whatever is not replaced below, such as the margins,
    // survives the reset.
    DocumentProperties reset = page();
    reset.pageSize = defaults.pageSize;
    reset.orientation = defaults.orientation;
    reset.color = defaults.color;
    editor_.closeOpenEdit();
    editor_.setPage(std::move(reset), "Undo.changePaperSize");
}

void PageTabModel::resetMargins() {
    editor_.closeOpenEdit();
    // Uses a fixed 10 mm on every side, not the margins from the settings.
    editor_.setMargins({kResetMarginMM, kResetMarginMM, kResetMarginMM, kResetMarginMM});
}

}  // namespace penloom
