#pragma once

#include "Penloom/engines/elements/ElementShape.h"
#include "Penloom/foundation/parameters/ParameterDescriptor.h"

#include <optional>

namespace penloom {

class PatternConfig;
class RandomSource;

/// The element sub-section of the kinds that place one glyph at every point: the glyph, its size and how the size
/// scales across the pattern, over three fields of whichever configuration has them.
struct ElementSectionModel {
    static constexpr std::string_view kHeaderKey = "Inspector.Pattern.elementHeader";

    FieldBinding<int> element;  ///< The `ElementShape`, as its case index.
    FieldBinding<double> elementSize;
    FieldBinding<double> sizeScale;

    /// The model for a configuration with element fields (phyllotaxis, Halton); none for any other.
    [[nodiscard]] static std::optional<ElementSectionModel> forConfig(const PatternConfig& config);

    /// The picker of the seven glyphs in case order, the size (0.5 to 10, "%.1f") and the scale (−1 to 1, "%.2f").
    [[nodiscard]] ParameterDescriptors descriptors() const;
    /// A random glyph, a size from 0.5 to 5 and a scale from −1 to 1, drawn in that order; other fields stay.
    void randomize(RecordRef record, RandomSource& random) const;
    /// A circle of the preset's size, scaled by 0 whatever the preset's scale is.
    void reset(RecordRef record, double presetElementSize) const;
};

}  // namespace penloom
