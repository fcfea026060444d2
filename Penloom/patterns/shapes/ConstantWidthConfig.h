#pragma once

#include "Penloom/engines/shapes/ConstantWidthParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// Curves of constant width with an odd number of sides, optionally smoothed and nested. One parameter set; the
/// mode is not stored.
class ConstantWidthConfig final : public PatternConfigBase<ConstantWidthConfig> {
public:
    ConstantWidthType type = ConstantWidthType::reuleaux;
    std::int64_t sidesIndex = 0;  ///< The figure has 2 × sidesIndex + 3 sides; the inspector offers 0 to 4.
    double rotation = 90;         ///< Degrees.
    double smoothing = 0.5;       ///< 0 to 1.
    std::int64_t iterations = 1;  ///< Nested copies.
    double decay = 0.8;           ///< Scale from one copy to the next.

    /// The nested copies that the engine draws at most (the inspector's range).
    static constexpr std::int64_t kMaxIterations = 20;
    /// The largest side index that the engine draws: 99 sides.
    static constexpr std::int64_t kMaxSidesIndex = 48;
    /// The resolution of every outline.
    static constexpr std::int64_t kTotalSteps = 3600;

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const ConstantWidthConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const ConstantWidthConfig& other) override { type = other.type; }
};

}  // namespace penloom
