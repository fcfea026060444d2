#pragma once

#include "Penloom/engines/multiline/MoireParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// One line pattern drawn twice over itself, the second copy turned and shifted, so that fringes appear.
/// Laid out in page points against the frame, so it is not fitted afterwards.
class MoireConfig final : public PatternConfigBase<MoireConfig>, public MoireParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] bool scalesToFit() const override { return false; }
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const MoireConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const MoireConfig& other) override;
};

}  // namespace penloom
