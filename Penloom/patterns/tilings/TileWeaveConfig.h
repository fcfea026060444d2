#pragma once

#include "Penloom/engines/tilings/TileWeaveParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// A grid of tiles, each drawn with a bundle of lines in one of five motifs. Design mode only, edited in a section of
/// its own.
class TileWeaveConfig final : public PatternConfigBase<TileWeaveConfig>, public TileWeaveParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const TileWeaveConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const TileWeaveConfig& other) override;
};

}  // namespace penloom
