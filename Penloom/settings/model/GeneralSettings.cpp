/*
 * Offers the length units and a fixed table of render resolutions, and maps between a row of that
 * table and the stored millimetre value. An option is identified by its index, which means the
 * same row in the list, the lookup and the setter.
 */
#include "Penloom/settings/model/GeneralSettings.h"

#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/Localization.h"

namespace penloom {
namespace {

struct Resolution {
    std::string_view key;
    double valueMM;
};

// Reordering the rows changes what an index means, but not the stored setting, which is the value
// itself.
constexpr Resolution kResolutions[] = {
    {"Settings.General.resolutionOptionUltraFine%@", 0.025}, {"Settings.General.resolutionOptionVeryFine%@", 0.05},
    {"Settings.General.resolutionOptionFine%@", 0.1},         {"Settings.General.resolutionOptionStandard%@", 0.25},
    {"Settings.General.resolutionOptionDraft%@", 0.5},
};

}  // namespace

std::vector<LengthUnit> GeneralSettings::units() {
    return {LengthUnit::millimeters, LengthUnit::centimeters, LengthUnit::inches};
}

std::vector<GeneralSettings::ResolutionOption> GeneralSettings::resolutionOptions() {
    std::vector<ResolutionOption> options;
    for (const Resolution& resolution : kResolutions)
        options.push_back({localizedDecimalFormat(resolution.key, resolution.valueMM), resolution.valueMM});
    return options;
}

std::optional<std::size_t> GeneralSettings::chosenResolution() {
    const double stored = AppSettings::exportResolutionMM();
    // Exact comparison is enough for values that chooseResolution took from this same table; a
    // stored 0.2 matches no row and gives none.
    for (std::size_t i = 0; i < std::size(kResolutions); ++i)
        if (kResolutions[i].valueMM == stored)
            return i;
    return std::nullopt;
}

// An index past the table is ignored and the stored resolution stays.
void GeneralSettings::chooseResolution(std::size_t index) {
    if (index < std::size(kResolutions))
        AppSettings::setExportResolutionMM(kResolutions[index].valueMM);
}

}  // namespace penloom
