#pragma once

#include "Penloom/engines/curves/SonaParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// A sand-drawing figure: a line that weaves around a grid of dots, made more intricate at random under a chosen
/// symmetry. One parameter set; the mode is only stored.
class SonaConfig final : public PatternConfigBase<SonaConfig>, public SonaParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const SonaConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const SonaConfig& other) override;
};

}  // namespace penloom
