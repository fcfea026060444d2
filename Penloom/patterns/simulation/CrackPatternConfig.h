#pragma once

#include "Penloom/engines/simulation/CrackPatternParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// Branching cracks in three growth types. The design set is four knobs from 0 to 100; the formula set is the
/// engine's own values, which the document always holds.
class CrackPatternConfig final : public PatternConfigBase<CrackPatternConfig>, public CrackPatternParameters {
public:
    int density = 25;  ///< 1 to 100: how many sources and seeds.
    double straightness = 50;
    double branching = 33;
    double forkAngle = 40;

    CrackPatternConfig();

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    void syncFormulaFromRandomizedDesign() override {}  ///< The formula draws stay.
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const CrackPatternConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
