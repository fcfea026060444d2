#pragma once

#include "Penloom/engines/curves/TrochoidEngine.h"
#include "Penloom/patterns/config/PatternConfigBase.h"
#include "Penloom/patterns/curves/RouletteParameters.h"

namespace penloom {

/// The curve of a pen fixed to a circle that rolls inside or outside another.
class TrochoidConfig final : public PatternConfigBase<TrochoidConfig>, public RouletteParameters {
public:
    TrochoidType trochoidType = TrochoidType::hypotrochoid;
    double petalShape = 0.75;       ///< Design: the pen offset over rolling radius × ratio², from 0 to 1.
    double formulaPenOffset = 675;  ///< Formula: from the centre of the rolling circle.

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    [[nodiscard]] std::vector<double> cycleBoundaries() const override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const TrochoidConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const TrochoidConfig& other) override { trochoidType = other.trochoidType; }
    [[nodiscard]] double designPenOffset() const;
};

}  // namespace penloom
