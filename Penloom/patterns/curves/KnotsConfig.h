#pragma once

#include "Penloom/engines/curves/KnotsEngine.h"
#include "Penloom/patterns/config/PatternConfigBase.h"
#include "Penloom/patterns/curves/TorusKnotStylePreset.h"

#include <array>

namespace penloom {

/// Frequencies of a Lissajous knot along x, y and z.
struct LissajousTriple {
    int nx;
    int ny;
    int nz;

    bool operator==(const LissajousTriple&) const = default;
};

/// A torus knot or a Lissajous knot drawn as one projected space curve. Design mode offers a named torus knot or an
/// entry of a complexity table; formula mode every value of the engine. Documents hold both sets as they are.
class KnotsConfig final : public PatternConfigBase<KnotsConfig> {
public:
    /// The Lissajous knots on offer, simplest first.
    static constexpr std::array<LissajousTriple, 8> kComplexities{{
        {3, 2, 7}, {2, 3, 7}, {3, 4, 7}, {5, 3, 7}, {5, 4, 9}, {3, 5, 11}, {5, 7, 11}, {7, 5, 13},
    }};

    KnotType knotType = KnotType::torusKnot;
    TorusKnotStylePreset torusKnotStyle = TorusKnotStylePreset::trefoil;
    double torusTubeRatio = 0.4;
    int lissajousComplexityIndex = 0;  ///< Into `kComplexities`; clamped where it is read.
    double lissajousPhaseOffset = 0;   ///< Radians.
    int formulaTorusP = 2;
    int formulaTorusQ = 3;
    double formulaTorusTubeRatio = 0.4;
    double formulaTorusMajorRadiusFraction = 0.9;
    int formulaLissajousNx = 3;
    int formulaLissajousNy = 2;
    int formulaLissajousNz = 7;
    double formulaLissajousPhaseX = 0;
    double formulaLissajousPhaseY = 1.57;
    double formulaLissajousPhaseZ = 0.79;
    double formulaLissajousProjectionAmplitude = 0.4;

    /// The triple at the clamped `lissajousComplexityIndex`.
    [[nodiscard]] const LissajousTriple& complexity() const;
    /// The first style nearest to (p, q) by |Δp| + |Δq|.
    [[nodiscard]] static TorusKnotStylePreset nearestStyle(int p, int q);
    /// The first entry of `kComplexities` nearest to the triple by the sum of the differences.
    [[nodiscard]] static int nearestComplexityIndex(LissajousTriple triple);

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    void syncFormulaFromRandomizedDesign() override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const KnotsConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const KnotsConfig& other) override { knotType = other.knotType; }

    void syncTorusFormula();
    void syncLissajousFormula();
};

}  // namespace penloom
