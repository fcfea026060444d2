/*
 * Carries out the paper actions of the output options, with the settings as the only state.
 * Changes to the offered sizes follow one pattern: read the stored collection, alter the copy,
 * write it back, then make sure the default still names an enabled size. That repair reads the
 * settings again, so it has to follow the writes. Setting or resetting the default skips it, so
 * the default may name a disabled size until the next such change.
 */
#include "Penloom/settings/model/PaperOptions.h"

#include "Penloom/document/page/PageSettings.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/Localization.h"

#include <algorithm>
#include <unordered_set>

namespace penloom {
namespace {

const PaperSizeIdentifier kA4 = PaperSizeIdentifier::standard("A4");

// Reads all three settings afresh, so a catalogue must be requested after a change, not kept
// across it.
PaperSizeCatalog storedPaperCatalog() {
    return PaperSizeCatalog(PageSettings::customPaperSizes(), PageSettings::disabledPaperSizes(),
                            PageSettings::defaultPaperSizeIdentifier());
}

}  // namespace

void PaperOptions::togglePaperGroup(const std::vector<PaperSizeEntry>& entries, TristateState shown) {
    auto disabled = PageSettings::disabledPaperSizes();
    for (const PaperSizeEntry& entry : entries) {
        // Only a switch shown fully on disables the group. With one of three sizes off it shows
        // mixed, and the click enables all three.
        if (shown == TristateState::on)
            disabled.insert(entry.identifier);
        else
            disabled.erase(entry.identifier);
    }
    PageSettings::setDisabledPaperSizes(disabled);
    ensureValidDefaultPaperSize();
}

// The new state is the opposite of the one the row showed, whatever the stored set holds by now.
void PaperOptions::togglePaperSize(const PaperSizeEntry& entry) {
    auto disabled = PageSettings::disabledPaperSizes();
    if (entry.isEnabled)
        disabled.insert(entry.identifier);
    else
        disabled.erase(entry.identifier);
    PageSettings::setDisabledPaperSizes(disabled);
    ensureValidDefaultPaperSize();
}

void PaperOptions::ensureValidDefaultPaperSize() {
    const auto enabled = storedPaperCatalog().enabledEntries();
    // With no size enabled there is nothing to move to, so the stored default is kept and becomes
    // valid again if its size is switched back on.
    if (enabled.empty())
        return;
    const PaperSizeIdentifier saved = PageSettings::defaultPaperSizeIdentifier();
    if (std::ranges::any_of(enabled, [&](const PaperSizeEntry& entry) { return entry.identifier == saved; }))
        return;
    // With A and C enabled and B saved, A is stored, being first in catalogue order.
    PageSettings::setDefaultPaperSizeIdentifier(enabled.front().identifier);
}

std::string PaperOptions::newCustomPaperSizeName() {
    const std::string base = localizedString("Settings.OutputOptions.newCustomName");
    const auto sizes = PageSettings::customPaperSizes();
    std::unordered_set<std::string> names;
    for (const CustomPaperSize& size : sizes)
        names.insert(size.name);
    // Starting after the count usually hits a free number at once. After the first of three
    // numbered sizes is deleted, 2 and 3 remain, counting starts at 3, and the result is 4.
    for (std::size_t n = sizes.size() + 1;; ++n) {
        std::string candidate = base + ' ' + std::to_string(n);
        if (!names.contains(candidate))
            return candidate;
    }
}

CustomPaperSize PaperOptions::newCustomPaperSize() {
    // The shorter side is the width, the same order in which CustomPaperSizeDraft returns a
    // finished size.
    return {.id = platform::Uuid::random(), .name = newCustomPaperSizeName(), .widthMM = 210, .heightMM = 297};
}

std::optional<CustomPaperSize> PaperOptions::customPaperSizeToEdit(const PaperSizeIdentifier& identifier) {
    // An identifier holds a Uuid only for a custom size, so get_if gives null for a standard one.
    const auto* id = std::get_if<platform::Uuid>(&identifier.value);
    if (id == nullptr)
        return std::nullopt;
    for (const CustomPaperSize& size : PageSettings::customPaperSizes())
        if (size.id == *id)
            return size;
    return std::nullopt;
}

// The id alone decides between replacing and appending, so a renamed size keeps its place in the
// list.
void PaperOptions::saveCustomPaperSize(const CustomPaperSize& size) {
    auto sizes = PageSettings::customPaperSizes();
    const auto found = std::ranges::find(sizes, size.id, &CustomPaperSize::id);
    if (found != sizes.end())
        *found = size;
    else
        sizes.push_back(size);
    PageSettings::setCustomPaperSizes(sizes);
    ensureValidDefaultPaperSize();
}

void PaperOptions::deleteCustomPaperSize(const PaperSizeIdentifier& identifier) {
    const auto* id = std::get_if<platform::Uuid>(&identifier.value);
    if (id == nullptr)
        return;
    auto sizes = PageSettings::customPaperSizes();
    std::erase_if(sizes, [&](const CustomPaperSize& size) { return size.id == *id; });
    PageSettings::setCustomPaperSizes(sizes);
    auto disabled = PageSettings::disabledPaperSizes();
    // The mark goes with the size, so the disabled set does not collect identifiers of sizes that
    // no longer exist.
    disabled.erase(identifier);
    PageSettings::setDisabledPaperSizes(disabled);
    // Deleting the default size leaves its identifier stored, and this call moves it to the first
    // enabled size.
    ensureValidDefaultPaperSize();
}

void PaperOptions::resetPaperSizes() {
    // The isCustom test keeps the marks of custom sizes while those of standard sizes are cleared.
    resetDisabledSet(&PageSettings::disabledPaperSizes, &PaperSizeIdentifier::isCustom,
                     &PageSettings::setDisabledPaperSizes, &PaperOptions::ensureValidDefaultPaperSize);
}

void PaperOptions::resetPaperDefaults() {
    PageSettings::setDefaultPaperSizeIdentifier(kA4);
    PageSettings::setDefaultOrientation(PageOrientation::landscape);
    AppSettings::setDefaultPageColor("#FFFFFF");
}

void PaperOptions::resetMarginDefaults() {
    PageSettings::setDefaultMargins(DocumentMargins::uniform(10));
}

PaperSizeIdentifier PaperOptions::defaultPaperSizeSelection() {
    const auto entry = storedPaperCatalog().defaultEntry();
    // The fallback is only returned, not stored, so the saved default is unchanged by asking.
    return entry ? entry->identifier : kA4;
}

void PaperOptions::setDefaultPaperSizeSelection(const PaperSizeIdentifier& identifier) {
    PageSettings::setDefaultPaperSizeIdentifier(identifier);
}

// The side is a pointer to a member of DocumentMargins, so one getter and one setter serve all the
// sides.
double PaperOptions::margin(double DocumentMargins::*side) {
    return PageSettings::defaultMargins().*side;
}

void PaperOptions::setMargin(double DocumentMargins::*side, double millimetres) {
    // Margins are stored as a whole, so the current ones are read first; starting from a fresh
    // value would lose the other sides.
    DocumentMargins margins = PageSettings::defaultMargins();
    margins.*side = millimetres;
    PageSettings::setDefaultMargins(margins);
}

}  // namespace penloom
