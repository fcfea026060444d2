/*
 * Finds the labels of the text options. Each key is a fixed prefix and the case name, as in
 * "Pattern.TextLayout.arc", so renaming a case in `caseNames` also changes the key that is looked
 * up.
 */
#include "Penloom/text/TextOptions.h"

#include "Penloom/foundation/Localization.h"

namespace penloom {

std::string displayName(TextLayout layout) {
    return localizedString(std::string("Pattern.TextLayout.").append(platform::caseName(layout)));
}

std::string displayName(TextWrapMode mode) {
    return localizedString(std::string("Pattern.TextWrapMode.").append(platform::caseName(mode)));
}

// The prefix is "TextAlignment", shorter than the type's name.
std::string displayName(TextHorizontalAlignment alignment) {
    return localizedString(std::string("Pattern.TextAlignment.").append(platform::caseName(alignment)));
}

std::string displayName(TextVerticalAlignment alignment) {
    return localizedString(std::string("Pattern.TextVerticalAlignment.").append(platform::caseName(alignment)));
}

}  // namespace penloom
