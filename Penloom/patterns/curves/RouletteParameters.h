#pragma once

#include "Penloom/engines/curves/RouletteCurve.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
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
    /// What the engines draw in a mode.
    [[nodiscard]] RouletteCurve curve(ParameterMode mode) const;

    /// The declarations of these fields. The design knobs have no keys: documents hold the radii.
    [[nodiscard]] static const ParameterTable<RouletteParameters>& parameters();

    bool operator==(const RouletteParameters&) const = default;

protected:
    void randomizeRatio(RandomSource& random);
    void randomizeClosure(RandomSource& random);
    void syncRadiiFromKnobs();
    /// Changes nothing and returns false unless the rolling radius is positive.
    bool syncKnobsFromRadii();

private:
    /// The position of the entry whose radii, rounded as documents hold them, are exactly the formula radii.
    [[nodiscard]] std::optional<int> indexOfStoredRadii() const;
};

}  // namespace penloom
