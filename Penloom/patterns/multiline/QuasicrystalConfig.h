#pragma once

#include "Penloom/engines/multiline/QuasicrystalParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

#include <cstdint>

namespace penloom {

/// The contour lines of a sum of plane waves at equal angles: rosettes that echo without repeating.
class QuasicrystalConfig final : public PatternConfigBase<QuasicrystalConfig>, public QuasicrystalParameters {
public:
    /// Each step turns the waves' phase by one golden angle, π(3 − √5) radians.
    static constexpr double kPhasePerSeed = 2.399963229728653;

    std::int64_t seed = 0;  ///< The variation: not a generator seed but a phase.

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const QuasicrystalConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
