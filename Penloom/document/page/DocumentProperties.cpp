/*
 * Builds a document's page setup from the settings or from JSON, and derives the page's geometry
 * from it. The paper is held upright in millimetres; the orientation is applied first and the
 * result then converted to points. Margins therefore refer to the edges of the page as it lies.
 */
#include "Penloom/document/page/DocumentProperties.h"

#include "Penloom/document/page/PageSettings.h"
#include "Penloom/document/page/PaperSizeCatalog.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/geometry/Units.h"

#include <algorithm>

namespace penloom {
using namespace platform;
namespace {

// A side of 210 mm with margins of 150 mm at both ends would come to -90 mm; the lower limit turns
// that into 1 pt.
double drawableSidePt(double pageMM, double leadingMarginMM, double trailingMarginMM) {
    return std::max(DocumentProperties::kSmallestDrawableSidePt, pointsFromMillimeters(pageMM) -
                                                                     pointsFromMillimeters(leadingMarginMM) -
                                                                     pointsFromMillimeters(trailingMarginMM));
}

}  // namespace

DocumentProperties DocumentProperties::fromSettings() {
    // None when every paper size is disabled; the page is then A4.
    const auto entry = PaperSizeCatalog::fromSettings().defaultEntry();
    return {.pageSize = entry ? entry->paperSize() : StandardPaper::a4,
            .orientation = PageSettings::defaultOrientation(),
            .color = AppSettings::defaultPageColor(),
            .margins = PageSettings::defaultMargins()};
}

double DocumentProperties::pageWidthMM() const noexcept {
    // Landscape swaps the sides, so an A4 page, 210 × 297 mm upright, is 297 mm wide here.
    return oriented({pageSize.widthMM(), pageSize.heightMM()}, orientation).width;
}

double DocumentProperties::pageHeightMM() const noexcept {
    return oriented({pageSize.widthMM(), pageSize.heightMM()}, orientation).height;
}

Rect DocumentProperties::pageRect() const noexcept {
    return {0, 0, pointsFromMillimeters(pageWidthMM()), pointsFromMillimeters(pageHeightMM())};
}

Rect DocumentProperties::drawableRect() const noexcept {
    // The origin follows the left and top margins as they are; only the sides have a lower limit.
    return {pointsFromMillimeters(margins.left), pointsFromMillimeters(margins.top),
            drawableSidePt(pageWidthMM(), margins.left, margins.right),
            drawableSidePt(pageHeightMM(), margins.top, margins.bottom)};
}

DocumentProperties DocumentProperties::fromJson(const JsonReader& json) {
    return {.pageSize = json.required<PaperSize>("pageSize"),
            .orientation = json.required<PageOrientation>("orientation"),
            .color = json.required<std::string>("color"),
            .margins = json.required<DocumentMargins>("margins")};
}

JsonValue DocumentProperties::toJson() const {
    return JsonValue::object(
        {{"pageSize", pageSize}, {"orientation", orientation}, {"color", color}, {"margins", margins}});
}

}  // namespace penloom
