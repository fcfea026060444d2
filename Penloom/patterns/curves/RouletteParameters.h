#pragma once

#include "Penloom/foundation/coding/RecordCoder.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/curves/RouletteDetailEntry.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {

/// What the trochoid and the cycloid have in common: the two circles, and how much of the closed curve is drawn.
struct RouletteParameters {
    static constexpr double kDesignRollingRadius = 100;

    int base = 3;                       ///< Design: the whole part of the ratio of the radii.
    int detailIndex = 0;                ///< Design: position in `rouletteDetailEntries(base)`, read clamped.
    double completeness = 1;            ///< The share of the closed curve that is drawn.
    double startAngle = 0;              ///< Degrees.
    double formulaFixedRadius = 300;    ///< Formula.
    double formulaRollingRadius = 100;  ///< Formula.

    /// The entry that the design knobs choose.
    [[nodiscard]] RouletteDetailEntry selectedEntry() const;
    /// Fixed radius over rolling radius, as the design knobs have it.
    [[nodiscard]] double designRatio() const;
    /// The turns that are drawn in a mode.
    [[nodiscard]] double effectiveRevolutions(ParameterMode mode) const;
    /// Samples per turn: fewer for longer curves.
    [[nodiscard]] static int stepsPerRevolution(double revolutions);

    bool operator==(const RouletteParameters&) const = default;

protected:
    /// Fills the fields that both engines have.
    template <typename Engine>
    void configure(Engine& engine, ParameterMode mode) const {
        const bool isFormula = mode == ParameterMode::formula;
        engine.fixedRadius = isFormula ? formulaFixedRadius : designRatio() * kDesignRollingRadius;
        engine.rollingRadius = isFormula ? formulaRollingRadius : kDesignRollingRadius;
        engine.revolutions = effectiveRevolutions(mode);
        engine.stepsPerRevolution = stepsPerRevolution(engine.revolutions);
        engine.startAngle = startAngle;
    }

    void randomizeRatio(RandomSource& random);
    void randomizeClosure(RandomSource& random);
    void syncRadiiFromKnobs();
    /// Changes nothing and returns false unless the rolling radius is positive.
    bool syncKnobsFromRadii();
    void codeRoulette(RecordCoder& coder);

    [[nodiscard]] static ParameterDescriptor baseRow();
    [[nodiscard]] static ParameterDescriptor complexityRow();
    [[nodiscard]] static ParameterDescriptors radiusRows();
    [[nodiscard]] static ParameterDescriptors closureRows();

private:
    /// The position of the entry whose radii, rounded as documents hold them, are exactly the formula radii.
    [[nodiscard]] std::optional<int> indexOfStoredRadii() const;
};

}  // namespace penloom
