#pragma once

#include "Penloom/patterns/config/PatternConfigBase.h"

#include <cstdint>

namespace penloom {

/// Nested copies of a superformula curve. Design mode offers a whole symmetry, pointiness, roundness and stretch;
/// formula mode the six values of the formula, which documents hold in both modes.
class SuperformulaConfig final : public PatternConfigBase<SuperformulaConfig> {
public:
    std::int64_t symmetry = 5;  ///< m as a whole number, at least 1.
    double pointiness = 0.5;    ///< n1.
    double roundness = 1.5;     ///< n2 and n3 together.
    double stretch = 1;         ///< a / b.

    double formulaM = 5;
    double formulaN1 = 0.5;
    double formulaN2 = 1.5;
    double formulaN3 = 1.5;
    double formulaA = 1;
    double formulaB = 1;

    std::int64_t iterations = 6;  ///< 1 draws a single curve.
    double decay = 0.85;          ///< Size of each copy relative to the one outside it.

    /// The axes a and b of a stretch: the larger of the two is 1.
    [[nodiscard]] static std::pair<double, double> axesFromStretch(double stretch);

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const SuperformulaConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
