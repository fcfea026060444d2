/*
 * Looks up a category's label by its case name, as in "Pattern.TextFontCategory.serif".
 */
#include "Penloom/text/catalog/StrokeFontCategory.h"

#include "Penloom/foundation/Localization.h"

namespace penloom {

std::string displayName(StrokeFontCategory category) {
    return localizedString(std::string("Pattern.TextFontCategory.").append(platform::caseName(category)));
}

}  // namespace penloom
