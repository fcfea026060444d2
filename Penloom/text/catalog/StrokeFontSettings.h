#pragma once

#include "Penloom/text/catalog/CustomStrokeFont.h"
#include "Penloom/text/catalog/StrokeFontIdentifier.h"

#include <set>
#include <vector>

namespace penloom {

/// The font settings of `AppSettings`, with their types. A value that cannot be read counts as absent.
class StrokeFontSettings {
public:
    /// The user's fonts, in their order; none at first.
    [[nodiscard]] static std::vector<CustomStrokeFont> customStrokeFonts();
    static void setCustomStrokeFonts(const std::vector<CustomStrokeFont>& fonts);

    /// The fonts that the menus leave out; none at first.
    [[nodiscard]] static std::set<StrokeFontIdentifier> disabledStrokeFonts();
    static void setDisabledStrokeFonts(const std::set<StrokeFontIdentifier>& identifiers);

    /// The font chosen for new text layers; `StrokeFontCatalog::defaultEntry` tells which one they get.
    [[nodiscard]] static StrokeFontIdentifier defaultStrokeFontIdentifier();
    static void setDefaultStrokeFontIdentifier(const StrokeFontIdentifier& identifier);
};

}  // namespace penloom
