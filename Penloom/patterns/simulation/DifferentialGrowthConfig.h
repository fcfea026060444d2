#pragma once

#include "Penloom/engines/simulation/DifferentialGrowthParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// Curves that grow by splitting long edges while neighbours attract and nearby nodes repel. Design mode derives
/// the growth forces from two knobs; formula mode gives them in millimetres and weights. Documents hold both sets.
///
/// Values are kept on the steps that documents hold, so that a reopened growth is the saved one.
class DifferentialGrowthConfig final : public PatternConfigBase<DifferentialGrowthConfig> {
public:
    DifferentialGrowthType type = DifferentialGrowthType::closedLoop;
    std::int64_t iterations = 150;
    std::int64_t seed = 1;
    std::int64_t seedNodeCount = 18;
    std::int64_t seedCount = 4;  ///< Circles or rings of `multipleSeeds` and `concentricRings`.
    double seedSize = 0.15;      ///< Of the shorter side of the drawing area.
    double complexity = 0.5;     ///< Design: fineness of the growth, 0 to 1.
    double branching = 0.5;      ///< Design: reach of the repulsion against the edge length, 0 to 1.
    double formulaMaxEdgeLengthMM = 2.75;
    double formulaRepulsionRadiusMM = 7.56;
    double formulaAttractionWeight = 0.2;
    double formulaRepulsionWeight = 0.65;
    double formulaMaxStepMM = 0.7;

    /// The most growth steps the engine takes, and the top of the iteration rows.
    static constexpr std::int64_t kMaxIterations = 200;
    /// The node budget for midpoint insertion.
    static constexpr std::int64_t kMaxNodes = 1200;
    /// Start curves are bounded so that together they stay within the node budget.
    static constexpr std::int64_t kMaxSeedCount = 8;
    static constexpr std::int64_t kMaxSeedNodeCount = kMaxNodes / kMaxSeedCount;

    /// `seedSize` seen as a design knob: 1 at 0.05, 0 at 0.3.
    [[nodiscard]] double compactness() const noexcept;
    /// Sets `seedSize` for a compactness, taken within 0 to 1.
    void setCompactness(double value) noexcept;

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const DifferentialGrowthConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const DifferentialGrowthConfig& other) override { type = other.type; }
};

}  // namespace penloom
