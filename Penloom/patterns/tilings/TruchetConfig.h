#pragma once

#include "Penloom/engines/tilings/TruchetParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// A grid of Truchet tiles whose orientations the engine draws from the seed. Design mode only, edited in a section
/// of its own; a split by tile orientation sets the filter on the layers it makes.
class TruchetConfig final : public PatternConfigBase<TruchetConfig>, public TruchetParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const TruchetConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const TruchetConfig& other) override;
};

}  // namespace penloom
