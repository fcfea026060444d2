#pragma once

#include "Penloom/engines/multiline/CurveStitchParameters.h"
#include "Penloom/foundation/parameters/ParameterDescriptor.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// String-art figures in seven layouts. The mode is stored but changes nothing: both modes show the same rows and
/// build the same engine.
class CurveStitchConfig final : public PatternConfigBase<CurveStitchConfig>, public CurveStitchParameters {
public:
    // The engine is built with counts clamped to these, which keep every figure within a few hundred thousand
    // segments; documents keep what they hold.
    static constexpr std::int64_t kMaxStitches = 1000;
    static constexpr std::int64_t kMaxVertices = 100;  ///< Sides, star points, petals and cusps.
    static constexpr std::int64_t kMaxGrid = 50;

    /// The rows of the form, the same in both modes.
    [[nodiscard]] static ParameterDescriptors descriptors();

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const CurveStitchConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const CurveStitchConfig& other) override { type = other.type; }
};

}  // namespace penloom
