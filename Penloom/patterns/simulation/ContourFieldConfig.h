#pragma once

#include "Penloom/engines/simulation/ContourFieldParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// Contour lines of a scalar field: noise, waves, metaballs or distances to points. One parameter set, edited in
/// the kind's own section; a level split gives each copy its own `levelIndexRange`.
class ContourFieldConfig final : public PatternConfigBase<ContourFieldConfig>, public ContourFieldParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const ContourFieldConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const ContourFieldConfig& other) override;
};

}  // namespace penloom
