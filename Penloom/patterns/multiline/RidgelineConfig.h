#pragma once

#include "Penloom/engines/multiline/RidgelineParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// Stacked ridge lines whose heights come from noise, pulses, waves, a random walk or an imported CSV table. Both
/// modes hold the same values; the kind's own section edits them.
class RidgelineConfig final : public PatternConfigBase<RidgelineConfig>, public RidgelineParameters {
public:
    // Bounds of the engine's work; documents keep what they hold.
    static constexpr std::int64_t kMaxRowCount = 1000;
    static constexpr std::int64_t kMaxSampleCount = 2000;
    static constexpr std::int64_t kMaxPulseCount = 64;
    static constexpr std::int64_t kMaxWaveHarmonics = 64;

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] bool scalesToFit() const override { return false; }
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    /// The same values, and for an imported table the same bytes.
    [[nodiscard]] bool hasSameContent(const RidgelineConfig& other) const noexcept;

    bool operator==(const RidgelineConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const RidgelineConfig& other) override { source = other.source; }
    /// The imported table's bytes, and a table kept while another source is chosen.
    void keepUnstoredContent(const RidgelineConfig& original) override {
        if (source.kind != RidgelineSourceKind::custom || source.asset == original.source.asset)
            source.asset = original.source.asset;
    }
};

}  // namespace penloom
