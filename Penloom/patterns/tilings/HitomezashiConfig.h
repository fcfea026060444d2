#pragma once

#include "Penloom/engines/tilings/HitomezashiParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// A stitch grid whose line offsets follow a chosen sequence. It has one parameter set; the mode is only stored.
class HitomezashiConfig final : public PatternConfigBase<HitomezashiConfig>, public HitomezashiParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const HitomezashiConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const HitomezashiConfig& other) override;
};

}  // namespace penloom
