/*
 * Reads and writes the paper settings, each under its own `AppSettings` key. The getters share one
 * helper that supplies the default when there is no value, while the setters pass on what they are
 * given unchecked. No setting is kept here between calls.
 */
#include "Penloom/document/page/PageSettings.h"

#include "Penloom/document/page/PaperSize.h"
#include "Penloom/foundation/AppSettings.h"

namespace penloom {
namespace {

using Key = AppSettings::Key;

constexpr double kDefaultMarginMM = 10;

// The type of the fallback decides the type that is read, so a getter's default must have the type
// that its setter stores.
template <typename T>
T settingOr(Key key, T fallback) {
    return AppSettings::value<T>(key).value_or(std::move(fallback));
}

}  // namespace

std::vector<CustomPaperSize> PageSettings::customPaperSizes() {
    return settingOr(Key::customPaperSizes, std::vector<CustomPaperSize>{});
}

void PageSettings::setCustomPaperSizes(const std::vector<CustomPaperSize>& sizes) {
    AppSettings::setValue(Key::customPaperSizes, sizes);
}

std::set<PaperSizeIdentifier> PageSettings::disabledPaperSizes() {
    return settingOr(Key::disabledPaperSizes, std::set<PaperSizeIdentifier>{});
}

void PageSettings::setDisabledPaperSizes(const std::set<PaperSizeIdentifier>& identifiers) {
    AppSettings::setValue(Key::disabledPaperSizes, identifiers);
}

PaperSizeIdentifier PageSettings::defaultPaperSizeIdentifier() {
    // Taking the name from the paper itself gives "A4", the same text from which the catalogue
    // builds its identifier, so the two compare equal.
    return settingOr(Key::defaultPaperSizeIdentifier,
                     PaperSizeIdentifier::standard(PaperSize(StandardPaper::a4).name()));
}

void PageSettings::setDefaultPaperSizeIdentifier(const PaperSizeIdentifier& identifier) {
    AppSettings::setValue(Key::defaultPaperSizeIdentifier, identifier);
}

PageOrientation PageSettings::defaultOrientation() {
    // Differs from a plain `DocumentProperties`, which starts in portrait.
    return settingOr(Key::defaultOrientation, PageOrientation::landscape);
}

void PageSettings::setDefaultOrientation(PageOrientation orientation) {
    AppSettings::setValue(Key::defaultOrientation, orientation);
}

DocumentMargins PageSettings::defaultMargins() {
    return settingOr(Key::defaultMargins, DocumentMargins::uniform(kDefaultMarginMM));
}

void PageSettings::setDefaultMargins(const DocumentMargins& margins) {
    AppSettings::setValue(Key::defaultMargins, margins);
}

}  // namespace penloom
