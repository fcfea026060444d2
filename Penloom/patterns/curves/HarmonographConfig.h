#pragma once

#include "Penloom/engines/curves/HarmonographEngine.h"
#include "Penloom/patterns/config/PatternConfigBase.h"
#include "Penloom/patterns/curves/HarmonographShape.h"

namespace penloom {

/// The two figures that a harmonograph configuration draws.
enum class HarmonographType {
    harmonograph,  ///< Two fading oscillations per axis, and perhaps a spin.
    lissajous,     ///< One steady oscillation per axis.
};
constexpr auto caseNames(HarmonographType) {
    return platform::nameTable("harmonograph", "lissajous");
}
[[nodiscard]] std::string displayName(HarmonographType type);

/// The figure of pendulums that move the pen along both axes.
class HarmonographConfig final : public PatternConfigBase<HarmonographConfig> {
public:
    static constexpr double kDefaultOffset = 0.01;
    static constexpr double kDefaultSpinSpeed = 0.5;

    HarmonographType harmonographType = HarmonographType::harmonograph;

    int shapeIndex = 2;                    ///< Design: position in `kHarmonographShapes`, read clamped.
    double morph = 0.5;                    ///< Design: phase of the first y oscillation, in multiples of π.
    double drift = 0.02;                   ///< Design: detuning of the first x oscillation.
    double decay = 0.3;                    ///< Design: damping of every oscillation.
    double passes = 50;                    ///< Design: how long the pendulums swing.
    double blend = 0;                      ///< Design: amplitude of the second oscillations over that of the first.
    double offset = kDefaultOffset;        ///< Design: detuning of the second oscillations.
    double spin = 0;                       ///< Design: how far the figure rocks, in multiples of π.
    double spinSpeed = kDefaultSpinSpeed;  ///< Design: how fast it rocks.

    Oscillation formulaX1;       ///< Formula.
    Oscillation formulaX2;       ///< Formula.
    Oscillation formulaY1;       ///< Formula.
    Oscillation formulaY2;       ///< Formula.
    double formulaDuration = 0;  ///< Formula.

    /// The default knobs, and the formula set that they stand for.
    HarmonographConfig() { syncFormulaFromDesign(); }

    /// The interval that `shapeIndex` chooses.
    [[nodiscard]] const HarmonographShape& shape() const;
    /// The engine's values for the active set, before `makeEngine` fixes the sampling and bounds the time.
    [[nodiscard]] HarmonographEngine resolvedEngineParameters() const;

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    [[nodiscard]] std::vector<double> cycleBoundaries() const override;
    [[nodiscard]] ParameterSchema schema() const override;

    [[nodiscard]] bool isLissajous() const noexcept { return harmonographType == HarmonographType::lissajous; }

    bool operator==(const HarmonographConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const HarmonographConfig& other) override { harmonographType = other.harmonographType; }
    [[nodiscard]] HarmonographEngine designParameters() const;
    [[nodiscard]] HarmonographEngine formulaParameters() const;
    void randomizeMotion(RandomSource& random);
};

}  // namespace penloom
