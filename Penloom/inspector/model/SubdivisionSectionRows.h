#pragma once

#include "Penloom/engines/tilings/SubdivisionParameters.h"
#include "Penloom/foundation/parameters/ParameterDescriptor.h"

#include <vector>

namespace penloom {

class PatternConfig;
class SubdivisionConfig;

/// The rows of the subdivision section, in three runs around its two length controls: the shape and motif pickers;
/// then, below the sizes, the balance and the orientation bias where the shape uses them and the stop chance; then,
/// below the gap, the variation row. A hidden row keeps its field.
struct SubdivisionSectionRows {
    /// The bounds of the smallest and the largest cell size, in millimetres.
    static constexpr platform::ClosedRange<double> kSizeBoundsMM{2, 200};
    /// The range of the gap between pieces, in millimetres.
    static constexpr platform::ClosedRange<double> kGapRangeMM{0, 10};

    [[nodiscard]] static ParameterDescriptors shapeRows(const PatternConfig& config);
    [[nodiscard]] static ParameterDescriptors cutRows();
    [[nodiscard]] static ParameterDescriptors variationRows();

    /// The motifs that change cells of `shape`, in declaration order.
    [[nodiscard]] static std::vector<SubdivisionMotif> motifs(SubdivisionShape shape);
    /// The configuration after choosing `shape`: a motif that the shape leaves unused becomes plain.
    [[nodiscard]] static SubdivisionConfig withShape(const SubdivisionConfig& config, SubdivisionShape shape);
};

}  // namespace penloom
