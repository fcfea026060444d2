#pragma once

#include "Penloom/document/snapshot/ExportSnapshot.h"
#include "Penloom/geometry/Units.h"
#include "tests/support/PathHelpers.h"

namespace test {

inline constexpr platform::Color kRed{1, 0, 0};

/// A solid black entry of its own layer, through points given in millimetres.
inline penloom::LayerExportSnapshot entryThrough(const std::vector<Points>& subpathsMM, double lineWidthMM = 0.5) {
    const auto toPoints =
        platform::AffineTransform::scaling(penloom::kPointsPerMillimeter, penloom::kPointsPerMillimeter);
    return {.name = "Layer",
            .groupID = platform::Uuid::random(),
            .path = pathThrough(subpathsMM).transformed(toPoints),
            .lineWidthMM = lineWidthMM};
}

/// A white page of 100 × 50 mm with margins of 5 mm.
inline penloom::ExportSnapshot pageWith(std::vector<penloom::LayerExportSnapshot> entries) {
    using penloom::pointsFromMillimeters;
    return {.paperWidthMM = 100,
            .paperHeightMM = 50,
            .clipRect = {pointsFromMillimeters(5), pointsFromMillimeters(5), pointsFromMillimeters(90),
                         pointsFromMillimeters(40)},
            .layers = std::move(entries),
            .resolutionMM = 0.05};
}

}  // namespace test
