/*
 * Looks up the key and converts the result to Qt's string.
 */
#include "Penloom/widgets/LocalizedText.h"

namespace penloom {

QString localizedText(std::string_view key) {
    return orvane::toQt(localizedString(key));
}

}  // namespace penloom
