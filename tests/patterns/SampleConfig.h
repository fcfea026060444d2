/*
 * Gives tests a small configuration that can be encoded, compared and cloned without going through
 * any real pattern. The members hold the state, codeFields names them for the coder, and the
 * engine is built without reading them, so changing a field alters the record and equality but not
 * the engine.
 */
#pragma once

#include "Penloom/engines/calibration/CalibrationEngine.h"
#include "Penloom/patterns/config/PatternConfigBase.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace test {

/// A configuration that belongs to no kind, with a field of every sort that the coder and the rows know.
class SampleConfig final : public penloom::PatternConfigBase<SampleConfig> {
public:
    struct Hatching {
        double angle = 45;
        bool operator==(const Hatching&) const = default;
    };

    int count = 3;
    std::int64_t seed = 0;
    double gap = 0.5;
    double density = 0.5;
    double spin = 0;
    bool closed = false;
    Hatching hatching;
    std::optional<std::uint64_t> splitSeed;
    std::optional<platform::ClosedRange<double>> areaRange;

    std::unique_ptr<penloom::PatternEngine> makeEngine() const override {
        return std::make_unique<penloom::CalibrationEngine>();
    }
    void randomize(penloom::RandomSource&) override {}
    penloom::ParameterSchema schema() const override { return {}; }
    // The defaulted comparison takes in the base and each member, so a new field counts at once,
    // whereas codeFields has to be given it by hand.
    bool operator==(const SampleConfig&) const = default;

private:
    void codeFields(penloom::RecordCoder& coder) override {
        using penloom::Decimals;
        coder.field("count", count);
        coder.field("gap", gap, Decimals{2});
        // The value passed here is 1 although the member starts at 0.5, so the two cannot be
        // mistaken for each other.
        coder.fieldOr("density", density, 1);
        coder.fieldUnlessDefault("spin", spin, 0);
        coder.object("hatching", [&](penloom::RecordCoder& part) { part.field("angle", hatching.angle, Decimals{0}); });
        coder.fieldIfPresent("splitSeed", splitSeed);
        coder.rangeIfPresent("areaRange", areaRange, Decimals{1});
    }
};

}  // namespace test
