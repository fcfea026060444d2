/*
 * Builds the paper and font catalogues from the current settings, decides from them whether the
 * sheet can be closed with Done, and stores the stroke and font height defaults within their
 * ranges.
 */
#include "Penloom/settings/model/OutputOptions.h"

#include "Penloom/foundation/AppSettings.h"

#include <algorithm>
#include <cmath>

namespace penloom {

PaperSizeCatalog OutputOptions::paperCatalog() {
    return PaperSizeCatalog::fromSettings();
}

StrokeFontCatalog OutputOptions::fontCatalog() {
    return StrokeFontCatalog::fromSettings();
}

bool OutputOptions::isDoneEnabled() {
    return !paperCatalog().enabledEntries().empty() && !fontCatalog().enabledEntries().empty();
}

void OutputOptions::setDefaultStrokeWidthMM(double width) {
    // std::clamp would pass NaN through, since every comparison with it is false. Infinities need
    // no such check: positive infinity becomes 3 mm.
    if (std::isnan(width))
        return;
    AppSettings::setDefaultStrokeWidthMM(std::clamp(width, kMinStrokeWidthMM, kMaxStrokeWidthMM));
}

void OutputOptions::setDefaultFontHeightMM(double height) {
    if (std::isnan(height))
        return;
    AppSettings::setDefaultFontHeightMM(std::clamp(height, kMinFontHeightMM, kMaxFontHeightMM));
}

void OutputOptions::resetStrokeDefaults() {
    AppSettings::setDefaultStrokeWidthMM(0.5);
    AppSettings::setDefaultStrokeColor("#1A1A1AFF");
}

}  // namespace penloom
