#pragma once

#include "Penloom/engines/points/SparkleParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// A grid of star-shaped sparkles with varying numbers of points, sizes and concentric outlines.
class SparkleConfig final : public PatternConfigBase<SparkleConfig>, public SparkleParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const SparkleConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
