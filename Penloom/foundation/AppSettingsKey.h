/*
 * Ties each setting to the text that names it in storage. An enumerator goes through `caseNames`
 * to its text, and `defaultsKey` puts the application's prefix before that text.
 */
#pragma once

#include "platform/base/EnumNames.h"

#include <string>

namespace penloom {

/// The names of the application's settings.
enum class AppSettingsKey {
    installId,
    exportResolutionMM,
    customPaperSizes,
    disabledPaperSizes,
    defaultPaperSizeIdentifier,
    defaultOrientation,
    defaultPageColor,
    defaultMargins,
    defaultStrokeWidthMM,
    defaultStrokeColor,
    customStrokeFonts,
    disabledStrokeFonts,
    defaultStrokeFontIdentifier,
    defaultFontHeightMM,
    displayUnit,
    welcomeWindowShowOnLaunch,
    lastUsedPattern,
    inkrelayHostname,
    inkrelayAPIKey,
    inkrelaySpeedPendownDefault,
    inkrelaySpeedPenupDefault,
    inkrelayAccelerationDefault,
};

// The texts stand in the order of the enumerators, so a new setting goes at the same place in both
// lists. Changing a text changes the stored key, and a value saved under the old one is no longer
// found.
constexpr auto caseNames(AppSettingsKey) {
    return platform::nameTable(
        "installId", "exportResolutionMM", "customPaperSizes", "disabledPaperSizes", "defaultPaperSizeIdentifier",
        "defaultOrientation", "defaultPageColor", "defaultMargins", "defaultStrokeWidthMM", "defaultStrokeColor",
        "customStrokeFonts", "disabledStrokeFonts", "defaultStrokeFontIdentifier", "defaultFontHeightMM", "displayUnit",
        "welcomeWindowShowOnLaunch", "lastUsedPattern", "inkrelayHostname", "inkrelayAPIKey",
        "inkrelaySpeedPendownDefault", "inkrelaySpeedPenupDefault", "inkrelayAccelerationDefault");
}

/// The key under which the setting is stored.
[[nodiscard]] inline std::string defaultsKey(AppSettingsKey key) {
    // `displayUnit` gives "app.displayUnit".
    return std::string("app.").append(platform::caseName(key));
}

}  // namespace penloom
