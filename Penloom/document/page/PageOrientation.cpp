/*
 * Finds the name to show for an orientation among the texts prefixed "PageOrientation.".
 */
#include "Penloom/document/page/PageOrientation.h"

#include "Penloom/foundation/LocalizedCaseName.h"

namespace penloom {

std::string localizedName(PageOrientation orientation) {
    return localizedCaseName("PageOrientation.", orientation);
}

}  // namespace penloom
