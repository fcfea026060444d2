#pragma once

#include "Penloom/engines/packing/GeometricPackingParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// Shapes packed into a container outline. Design knobs are resolved against a fixed reference frame of
/// 1190 × 842 points, whatever the page; the formula set holds millimetres. Documents hold both sets as they are.
class GeometricPackingConfig final : public PatternConfigBase<GeometricPackingConfig> {
public:
    /// The frame that design values are resolved against.
    static constexpr platform::Rect kReferenceFrame{0, 0, 1190, 842};
    static constexpr int kMaxTargetCount = 350;
    static constexpr int kMaxAttempts = 1200;
    static constexpr int kMaxApollonianDepth = 6;
    static constexpr int kMaxConcentricRings = 20;

    /// The absolute values that the design knobs stand for in a frame, lengths in points.
    struct ResolvedValues {
        double minRadius;
        double maxRadius;
        int targetCount;
        int maxAttempts;
        double gap;
        double concentricStep;
    };

    GeometricPackingType packingType = GeometricPackingType::random;
    GeometricPackingContainer containerShape = GeometricPackingContainer::rect;
    ElementShape shape = ElementShape::circle;
    GeometricRotationMode rotationMode = GeometricRotationMode::off;
    std::int64_t seed = 1;
    int density = 5;              ///< Design: 1…10, sets the radii and counts.
    double sizeVariation = 0.5;   ///< Design: spread of the radii, 0…1.
    double gap = 0.005;           ///< Design: over the frame's shorter side.
    int concentricRings = 0;
    double formulaMinRadiusMM = 4;         ///< Formula.
    double formulaMaxRadiusMM = 33.7;      ///< Formula.
    int formulaTargetCount = 775;          ///< Formula.
    int formulaMaxAttempts = 1750;         ///< Formula.
    double formulaGapMM = 1.5;             ///< Formula.
    double formulaConcentricStepMM = 1.5;  ///< Formula.
    int maxDepth = 6;                      ///< Organic.
    double branchScale = 0.8;              ///< Organic.
    int apollonianDepth = 5;
    ApollonianStart apollonianStart = ApollonianStart::symmetric;
    double apollonianMinRadiusRatio = 0.005;
    std::optional<platform::ClosedRange<double>> radiusRankRange;  ///< Absent draws every shape.

    /// The design knobs resolved for `rect`; every caller passes `kReferenceFrame`.
    [[nodiscard]] ResolvedValues resolvedFormulaValues(const platform::Rect& rect) const;
    /// The engine's values, with the caps on counts and depth applied.
    [[nodiscard]] GeometricPackingParameters engineParameters() const;

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    [[nodiscard]] bool scalesToFit() const override { return false; }
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    [[nodiscard]] bool isApollonian() const noexcept { return packingType == GeometricPackingType::apollonian; }
    [[nodiscard]] bool isOrganic() const noexcept { return packingType == GeometricPackingType::organic; }

    bool operator==(const GeometricPackingConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const GeometricPackingConfig& other) override;
};

}  // namespace penloom
