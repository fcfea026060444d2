/*
 * Converts an entry's pen from millimetres to points and tells whether its dash pattern counts.
 */
#include "Penloom/document/snapshot/LayerExportSnapshot.h"

#include "Penloom/geometry/Units.h"

#include <algorithm>

namespace penloom {

double LayerExportSnapshot::penWidthMM() const noexcept {
    // The comparison sends NaN to 0; `std::min` alone would hand it on.
    return lineWidthMM > 0 ? std::min(lineWidthMM, kMaxPenWidthMM) : 0;
}

double LayerExportSnapshot::lineWidthPt() const noexcept {
    return pointsFromMillimeters(penWidthMM());
}

std::vector<double> LayerExportSnapshot::dashPatternPt() const {
    std::vector<double> lengths(dashPatternMM.size());
    // Every length is converted, even in a pattern that `isDashed` rejects.
    std::ranges::transform(dashPatternMM, lengths.begin(), pointsFromMillimeters);
    return lengths;
}

bool LayerExportSnapshot::isDashed() const noexcept {
    return dashPatternMM.size() == 2 && dashPatternMM[0] > 0 && dashPatternMM[1] > 0;
}

}  // namespace penloom
