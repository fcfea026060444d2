#pragma once

#include "Penloom/engines/curves/CycloidEngine.h"
#include "Penloom/patterns/config/PatternConfigBase.h"
#include "Penloom/patterns/curves/RouletteParameters.h"

namespace penloom {

/// The curve of a point on the rim of a circle that rolls inside or outside another.
class CycloidConfig final : public PatternConfigBase<CycloidConfig>, public RouletteParameters {
public:
    CycloidType cycloidType = CycloidType::hypocycloid;

    /// A four-cusped star.
    CycloidConfig();

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override { syncRadiiFromKnobs(); }
    void syncDesignFromFormula() override { syncKnobsFromRadii(); }
    [[nodiscard]] std::vector<double> cycleBoundaries() const override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const CycloidConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const CycloidConfig& other) override { cycloidType = other.cycloidType; }
};

}  // namespace penloom
