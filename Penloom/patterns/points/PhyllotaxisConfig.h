#pragma once

#include "Penloom/engines/elements/ElementShape.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// Elements set out like the seeds of a sunflower. Both modes hold the same four numbers; formula mode offers wider
/// ranges.
class PhyllotaxisConfig final : public PatternConfigBase<PhyllotaxisConfig> {
public:
    int count = 500;
    double spread = 5;       ///< Element i lies at this times √i from the centre.
    double angle = 137.508;  ///< Degrees from one element to the next.
    ElementShape element = ElementShape::circle;
    double elementSize = 3;  ///< The radius, in the units of `spread`.
    double sizeScale = 0;    ///< Positive grows the elements outwards, negative shrinks them.

    int formulaCount = count;
    double formulaScaling = spread;
    double formulaAngle = angle;
    double formulaElementSize = elementSize;

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const PhyllotaxisConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
