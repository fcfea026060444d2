#pragma once

#include "Penloom/patterns/config/PatternConfigBase.h"

#include <cstdint>

namespace penloom {

/// Nested copies of a superellipse. Design mode offers the exponent and the proportion of the semi-axes; formula
/// mode the exponent and both semi-axes, which documents hold in both modes.
class SuperellipseConfig final : public PatternConfigBase<SuperellipseConfig> {
public:
    double shape = 2.5;     ///< The exponent n.
    double proportion = 1;  ///< a / b.

    double formulaExponent = 2.5;
    double formulaSemiAxisA = 100;
    double formulaSemiAxisB = 100;

    std::int64_t iterations = 8;  ///< 1 draws a single curve.
    double decay = 0.85;          ///< Size of each copy relative to the one outside it.

    /// The semi-axes a and b of a proportion: the longer of the two is 100.
    [[nodiscard]] static std::pair<double, double> semiAxesFromProportion(double proportion);

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const SuperellipseConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
