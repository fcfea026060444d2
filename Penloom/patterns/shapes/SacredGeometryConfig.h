#pragma once

#include "Penloom/engines/shapes/SacredGeometryParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

#include <array>

namespace penloom {

/// Rings of overlapping circles in an n-fold symmetric arrangement. One parameter set, always in design mode; a
/// section of its own edits it.
class SacredGeometryConfig final : public PatternConfigBase<SacredGeometryConfig>, public SacredGeometryParameters {
public:
    /// The symmetry orders that randomising picks from; six has three chances in eight.
    static constexpr std::array kRandomSymmetryOrders{3, 4, 5, 6, 6, 6, 8, 12};

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const SacredGeometryConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
