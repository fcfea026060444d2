#pragma once

#include "Penloom/engines/curves/VortexParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// A vortex. It has one parameter set; the mode is stored but changes nothing.
class VortexConfig final : public PatternConfigBase<VortexConfig>, public VortexParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const VortexConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
