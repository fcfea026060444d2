#pragma once

#include "Penloom/engines/curves/RecamanParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// Recamán's sequence as half-circle arcs. It has one parameter set, and documents hold no mode: it reads as
/// design.
class RecamanConfig final : public PatternConfigBase<RecamanConfig>, public RecamanParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const RecamanConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const RecamanConfig& other) override;
};

}  // namespace penloom
