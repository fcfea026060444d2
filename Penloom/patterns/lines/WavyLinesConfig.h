/*
 * Declares the wavy lines config, which inherits its values from WavyLinesParameters and adds no
 * fields of its own.
 */
#pragma once

#include "Penloom/engines/lines/WavyLinesParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// Horizontal lines, each sampled at points and displaced by noise.
class WavyLinesConfig final : public PatternConfigBase<WavyLinesConfig>, public WavyLinesParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    // Compares the base classes, so two configs differ as soon as one inherited parameter does.
    bool operator==(const WavyLinesConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const WavyLinesConfig& other) override;
};

}  // namespace penloom
