#pragma once

#include "Penloom/engines/fields/FlowFieldParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// Particles traced through a vector field. A document holds the active set under the engine's names; design mode
/// always steps 2 units.
class FlowFieldConfig final : public PatternConfigBase<FlowFieldConfig> {
public:
    static constexpr double kDesignStepLength = 2;

    FlowFieldType type = FlowFieldType::perlin;

    int density = 300;             ///< Design: particles.
    int length = 80;               ///< Design: steps per particle.
    double turbulence = 3;         ///< Design: noise scale.
    std::int64_t seed = 1;         ///< Design.

    int particleCount = 300;                    ///< Formula.
    int stepCount = 80;                         ///< Formula.
    double stepLength = kDesignStepLength;      ///< Formula.
    double noiseScale = 3;                      ///< Formula.
    std::int64_t formulaSeed = 1;               ///< Formula.

    /// The engine's values for the active set, before `makeEngine` bounds the counts.
    [[nodiscard]] FlowFieldParameters resolvedEngineParameters() const;

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    void syncFormulaFromRandomizedDesign() override {}  ///< The formula draws stay.
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const FlowFieldConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const FlowFieldConfig& other) override { type = other.type; }
};

}  // namespace penloom
