#pragma once

#include "Penloom/engines/simulation/AttractorParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// The trajectory of a chaotic attractor. Design mode places the coefficients between the type's canonical values
/// and its variation span; formula mode edits the coefficients and the step count directly. Documents hold both sets.
///
/// The inherited parameters are the formula set (with the shared type and projection). Coefficients are kept on the
/// four-decimal step that documents hold and the variation on its two-decimal step, so that a reopened drawing is
/// the saved one: a chaotic trajectory magnifies any difference.
class AttractorConfig final : public PatternConfigBase<AttractorConfig>, public AttractorParameters {
public:
    std::int64_t detail = 8000;  ///< Design: integration steps.
    double variation = 0;        ///< Design: percent of the type's variation span, 0 to 100.

    /// The step counts that the inspector offers; the engine is built with counts clamped to them.
    static constexpr platform::ClosedRange<std::int64_t> kStepCounts{500, 30000};

    /// The type's canonical coefficients (a, b, c, d).
    [[nodiscard]] static std::array<double, 4> canonicalCoefficients(AttractorType type) noexcept;
    /// The type's usual step count, about which randomising draws.
    [[nodiscard]] static std::int64_t baseStepCount(AttractorType type) noexcept;
    /// A coefficient on the step that documents keep.
    [[nodiscard]] static double snappedCoefficient(double value) noexcept;
    /// A variation on the step that documents keep.
    [[nodiscard]] static double snappedVariation(double value) noexcept;

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromRandomizedDesign() override {}  ///< The formula draws stay.
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const AttractorConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const AttractorConfig& other) override;
    /// The coefficients that the design knobs stand for.
    [[nodiscard]] std::array<double, 4> designCoefficients() const noexcept;
};

}  // namespace penloom
