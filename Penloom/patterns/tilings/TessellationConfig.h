#pragma once

#include "Penloom/engines/tilings/TessellationParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// One of 24 tilings at a tile size, rotation and gap, with the variant values that some tilings need. One set of
/// values serves both views: documents hold no mode, and read in formula mode. The engine lays the tiling out
/// against the frame itself.
class TessellationConfig final : public PatternConfigBase<TessellationConfig>, public TessellationParameters {
public:
    TessellationConfig() { parameterMode = ParameterMode::formula; }

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromRandomizedDesign() override {}  ///< One set: nothing to carry over.
    [[nodiscard]] bool scalesToFit() const override { return false; }
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const TessellationConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const TessellationConfig& other) override;
};

}  // namespace penloom
