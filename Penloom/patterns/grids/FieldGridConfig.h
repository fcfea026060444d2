#pragma once

#include "Penloom/engines/grids/FieldGridParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// A grid of elements whose sizes, and optionally turns, follow a noise field.
class FieldGridConfig final : public PatternConfigBase<FieldGridConfig>, public FieldGridParameters {
public:
    /// The engine gets the two sizes in order, whichever way round they are stored.
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const FieldGridConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const FieldGridConfig& other) override;
};

}  // namespace penloom
