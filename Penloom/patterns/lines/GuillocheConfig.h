#pragma once

#include "Penloom/engines/lines/GuillocheParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// Families of oscillating lines in the manner of engraved security patterns. Documents hold the formula set; the
/// design knobs, whose one spine modulation acts on both edges, are derived from it on reading.
class GuillocheConfig final : public PatternConfigBase<GuillocheConfig> {
public:
    /// Lines per family that an engine is given at most, whatever a document holds.
    static constexpr int kMaxLineCount = 400;

    GuillocheType type = GuillocheType::radial;
    double crossAngle = 90;   ///< Lattice: degrees between the two families.
    double phaseOffset2 = 0;  ///< Lattice: degrees of extra phase of the second family.

    int lineCount = 24;       ///< Design.
    int waves = 12;           ///< Design: oscillations along each line.
    double depth = 1;         ///< Design: amplitude of the oscillation.
    double phaseShift = 15;   ///< Design: degrees from one line to the next.
    double band = 0.5;        ///< Design: inner over outer radius.
    int spineWaves = 0;       ///< Design: lobes of both edges; 0 for none.
    double spineDepth = 0;    ///< Design: depth of those lobes.

    double formulaOscFreq = 12;       ///< Formula.
    double formulaOscAmp = 1;         ///< Formula.
    double formulaInnerRadius = 0.5;  ///< Formula.
    double formulaOuterModFreq = 0;   ///< Formula.
    double formulaOuterModAmp = 0;    ///< Formula.
    double formulaInnerModFreq = 0;   ///< Formula.
    double formulaInnerModAmp = 0;    ///< Formula.
    int formulaLineCount = 24;        ///< Formula.
    double formulaPhaseAdvance = 15;  ///< Formula: degrees.

    /// The engine's values for the active set, before `makeEngine` bounds the line count.
    [[nodiscard]] GuillocheParameters resolvedEngineParameters() const;

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    [[nodiscard]] bool isRadial() const noexcept { return type == GuillocheType::radial; }
    [[nodiscard]] bool isLattice() const noexcept { return type == GuillocheType::lattice; }

    bool operator==(const GuillocheConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const GuillocheConfig& other) override { type = other.type; }
};

}  // namespace penloom
