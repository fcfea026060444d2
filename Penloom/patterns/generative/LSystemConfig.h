#pragma once

#include "Penloom/engines/generative/LSystemType.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

struct LSystemEngine;

/// One of the built-in Lindenmayer systems, rewritten a number of rounds and drawn by a turtle.
class LSystemConfig final : public PatternConfigBase<LSystemConfig> {
public:
    LSystemType type = LSystemType::kochSnowflake;
    std::int64_t iterations = 4;  ///< As asked for; the engine takes at most the type's cap, and no fewer than 0.
    double angle = 60;            ///< Degrees.
    double skew = 0;              ///< Degrees that "-" turns further than "+".
    std::int64_t seed = 0;        ///< 0 draws the deterministic system.
    /// The bracket depths drawn, set by a split; all of them when absent.
    std::optional<platform::ClosedRange<std::int64_t>> bracketDepthRange;

    /// The engine as `makeEngine` builds it, for callers that expand or draw it themselves.
    [[nodiscard]] LSystemEngine engine() const;

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const LSystemConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const LSystemConfig& other) override;
};

}  // namespace penloom
