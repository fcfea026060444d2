/*
 * Derives the sheet's size in points and the bare-paper test from a snapshot's stored values.
 */
#include "Penloom/document/snapshot/ExportSnapshot.h"

#include "Penloom/geometry/Units.h"

#include <algorithm>

namespace penloom {
namespace {

constexpr double kWhiteThreshold = 0.999;

}  // namespace

double ExportSnapshot::paperWidthPt() const noexcept {
    return pointsFromMillimeters(paperWidthMM);
}

double ExportSnapshot::paperHeightPt() const noexcept {
    return pointsFromMillimeters(paperHeightMM);
}

bool ExportSnapshot::hasWhiteBackground() const noexcept {
    // The darkest channel decides: 1, 1, 0.99 is not white, while 0.9995 in all three is.
    return std::min({backgroundColor.red, backgroundColor.green, backgroundColor.blue}) >= kWhiteThreshold;
}

}  // namespace penloom
