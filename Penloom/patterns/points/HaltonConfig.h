#pragma once

#include "Penloom/engines/points/HaltonParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

#include <array>

namespace penloom {

/// Elements scattered evenly over the page by the Halton sequence, with one prime base for each axis.
class HaltonConfig final : public PatternConfigBase<HaltonConfig>, public HaltonParameters {
public:
    /// The bases on offer; a document may hold others.
    static constexpr std::array kPrimeBases{2, 3, 5, 7, 11, 13, 17, 19, 23, 29};

    /// The base on offer that is nearest to `value`; the smaller of two equally near.
    [[nodiscard]] static int nearestPrimeBase(std::int64_t value);

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const HaltonConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
