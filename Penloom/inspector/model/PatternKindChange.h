#pragma once

#include "Penloom/inspector/model/PatternEditProtocol.h"

#include <string>
#include <string_view>
#include <vector>

namespace penloom {

/// The change of a pattern layer to another kind, from the kind menu or the pattern browser: the new body, a new name
/// when the old one was made from a kind's name, the transform back to identity, all one undo step named
/// "Undo.changePatternKind". The step brings back the whole layer as it was, its preset index included, so that the
/// editor shows the preset the layer had. Main thread only.
struct PatternKindChange {
    static constexpr std::string_view kActionKey = "Undo.changePatternKind";

    /// The kind menu's choice: the kind's first preset. Choosing the layer's own kind does nothing and records no step.
    static void changeKind(PatternEditProtocol& protocol, const LayerPtr& layer, PatternKind kind);
    /// A preset picked in the pattern browser, also one of the layer's own kind. A pick of another kind takes over the
    /// variant of the configuration it replaces where the types agree.
    static void applyBrowserPick(PatternEditProtocol& protocol, const LayerPtr& layer, PatternKind kind,
                                 std::int64_t presetIndex);

    /// Whether the name is one that the program gave: a kind's name in the interface language, alone or followed by a
    /// space and then nothing, only numeric characters, or exactly "Copy".
    [[nodiscard]] static bool isAutomaticLayerName(std::string_view name);
    /// `base` when no name in `existingNames` equals it, else `base`, a space and the first of 2, 3, … that is free.
    [[nodiscard]] static std::string uniqueLayerName(const std::string& base, const std::vector<std::string>& existingNames);
};

}  // namespace penloom
