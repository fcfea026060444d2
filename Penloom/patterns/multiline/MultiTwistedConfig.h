#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

#include <string_view>

namespace penloom {

/// Up to five rings around which a polygon is stepped with twist and Lissajous modulation. Both modes draw every
/// value; formula mode only shows more rows.
///
/// The sizes, the twist and the phase are held on the steps that documents keep, so a reopened drawing is the
/// saved one.
class MultiTwistedConfig final : public PatternConfigBase<MultiTwistedConfig> {
public:
    int ringCount = 3;  ///< The first rings in use; the others keep their values.
    double ringOneDiameter = 80;
    int ringOneSides = 3;
    double ringTwoDiameter = 55;
    int ringTwoSides = 4;
    double ringThreeDiameter = 30;
    int ringThreeSides = 5;
    double ringFourDiameter = 20;
    int ringFourSides = 6;
    double ringFiveDiameter = 10;
    int ringFiveSides = 7;
    double polygonRadius = 20;  ///< Whole.
    int stepsPerRing = 200;
    int overlap = 20;
    int sections = 2;
    double twist = 6;           ///< One decimal.
    int lissajousFrequency = 1;
    int polygonLissajousFrequency = 1;
    int rotationOffsetEighths = 0;  ///< Steps of 22.5°; 16 is a full turn.
    double phaseOffset = 0;         ///< Whole.

    /// The most steps, hidden steps and sides that an engine gets: the ends of the sliders.
    static constexpr int kMaxStepsPerRing = 1000;
    static constexpr int kMaxOverlap = 100;
    static constexpr int kMaxSides = 24;

    /// The header, diameter and sides rows of ring `index` (1 to 5), shown while the ring is in use.
    [[nodiscard]] static ParameterDescriptors ringDescriptors(int index, double MultiTwistedConfig::*diameter,
                                                              int MultiTwistedConfig::*sides);

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const MultiTwistedConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
