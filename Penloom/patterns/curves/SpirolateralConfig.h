#pragma once

#include "Penloom/engines/curves/SpirolateralParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// A spirolateral. It has one parameter set; the mode is stored but changes nothing.
class SpirolateralConfig final : public PatternConfigBase<SpirolateralConfig>, public SpirolateralParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const SpirolateralConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
