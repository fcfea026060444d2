#pragma once

#include "Penloom/engines/tilings/HyperbolicTilingParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"
#include "Penloom/patterns/tilings/HyperbolicTilingType.h"

namespace penloom {

/// A regular {p, q} tiling of the hyperbolic plane in a disc model. Design mode names the tiling; formula mode takes
/// p and q as they are, and the engine raises q until the pair is hyperbolic.
class HyperbolicTilingConfig final : public PatternConfigBase<HyperbolicTilingConfig> {
public:
    HyperbolicTilingType tilingType = HyperbolicTilingType::heptagons73;  ///< Design.
    int formulaSides = 7;                                                 ///< Formula: p.
    int formulaValence = 3;                                               ///< Formula: q.
    HyperbolicModel model = HyperbolicModel::poincare;
    HyperbolicCentering centering = HyperbolicCentering::face;
    HyperbolicDecoration decoration = HyperbolicDecoration::none;
    int layers = 4;
    bool showBoundary = true;

    /// What the engine is always given: segments per half turn of an arc, and the most tiles.
    static constexpr int kArcSamples = 28;
    static constexpr int kMaxTiles = 1300;

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    void syncFormulaFromRandomizedDesign() override {}  ///< Randomising draws no formula value, so p and q stay.
    [[nodiscard]] bool scalesToFit() const override { return false; }
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const HyperbolicTilingConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const HyperbolicTilingConfig& other) override;
};

}  // namespace penloom
