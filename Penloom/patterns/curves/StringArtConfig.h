#pragma once

#include "Penloom/patterns/config/PatternConfigBase.h"

#include <cstdint>

namespace penloom {

/// A modular multiplication circle. Both modes hold a point count and a multiplier; they differ in their ranges.
class StringArtConfig final : public PatternConfigBase<StringArtConfig> {
public:
    /// The fewest design points, the design slider's lower end; a formula count below it is raised on syncing.
    static constexpr std::int64_t kMinDesignPoints = 10;

    std::int64_t points = 200;
    double shape = 2;  ///< The multiplier.

    std::int64_t formulaPoints = points;
    double formulaMultiplier = shape;

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const StringArtConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
