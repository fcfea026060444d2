#pragma once

#include "Penloom/engines/curves/SpiralEngine.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// One or more arms of a polar spiral, or a rectangular spiral laid out against the frame. Both parameter modes
/// show and draw the same values.
class SpiralConfig final : public PatternConfigBase<SpiralConfig> {
public:
    double turns = 8;           ///< Of each arm.
    int arms = 1;               ///< A rectangular spiral keeps it but draws one.
    double scale = 1;           ///< c of the radius formula; no row edits it.
    double growthRate = 0.2;    ///< Logarithmic only.
    SpiralType spiralType = SpiralType::archimedean;
    double widthRatio = 0.9;    ///< Rectangular only: share of the frame's width.
    double heightRatio = 0.9;   ///< Rectangular only: share of the frame's height.

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] std::vector<double> cycleBoundaries() const override;
    [[nodiscard]] bool scalesToFit() const override { return spiralType != SpiralType::rectangular; }
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const SpiralConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const SpiralConfig& other) override { spiralType = other.spiralType; }
};

}  // namespace penloom
