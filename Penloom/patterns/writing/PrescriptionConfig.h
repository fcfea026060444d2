#pragma once

#include "Penloom/engines/writing/PrescriptionParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// Lines of invented cursive handwriting at a chosen letter height. One parameter set: the mode is never stored
/// and the form has no mode switch. The text lays itself out at its real size, so it is not fitted.
class PrescriptionConfig final : public PatternConfigBase<PrescriptionConfig>, public PrescriptionParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] bool scalesToFit() const override { return false; }
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const PrescriptionConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const PrescriptionConfig& other) override { joinStyle = other.joinStyle; }
};

}  // namespace penloom
