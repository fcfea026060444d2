#pragma once

#include "Penloom/engines/grids/DisorderedGridParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// A grid of equal elements that is disturbed at random, more or less strongly across the page.
class DisorderedGridConfig final : public PatternConfigBase<DisorderedGridConfig>, public DisorderedGridParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const DisorderedGridConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const DisorderedGridConfig& other) override;
};

}  // namespace penloom
