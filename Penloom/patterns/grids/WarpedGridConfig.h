#pragma once

#include "Penloom/engines/grids/WarpedGridParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// A square, contour or polar grid warped by noise, with a falloff and an optional weave.
class WarpedGridConfig final : public PatternConfigBase<WarpedGridConfig>, public WarpedGridParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const WarpedGridConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const WarpedGridConfig& other) override;
};

}  // namespace penloom
