#pragma once

#include "Penloom/patterns/config/PatternConfigBase.h"

#include <array>

namespace penloom {

/// The curve of the tip of a chain of turning circles.
class EpicyclesConfig final : public PatternConfigBase<EpicyclesConfig> {
public:
    /// One circle as the user states it.
    struct Circle {
        double radius = 0;
        double frequency = 0;  ///< Turns per cycle of the curve.
        double phase = 0;      ///< Degrees.

        bool operator==(const Circle&) const = default;
    };

    int base = 3;        ///< Design: frequency of the first circle.
    int complexity = 7;  ///< Design: frequency of the second circle.
    int detail = 13;     ///< Design: frequency of the third circle.
    double depth = 0.5;  ///< Design: each radius over the one before.
    double twist = 0;    ///< Design: phase of the second circle in degrees; the third has twice as much.

    int circleCount = 3;  ///< Formula: how many of `formulaCircles` are drawn, read clamped.
    /// Formula. A document that leaves out the last two circles gets the values here.
    std::array<Circle, 5> formulaCircles{{{100, 3, 0}, {50, 7, 0}, {25, 13, 0}, {15, 17, 0}, {10, 23, 0}}};

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const EpicyclesConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    [[nodiscard]] std::vector<Circle> designCircles() const;
};

}  // namespace penloom
