#pragma once

#include "Penloom/engines/tilings/SubdivisionParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// The drawable area split again and again into cells of one of five shapes, with a motif inside the cells. Design
/// mode only, edited in a section of its own.
class SubdivisionConfig final : public PatternConfigBase<SubdivisionConfig>, public SubdivisionParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const SubdivisionConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const SubdivisionConfig& other) override;
};

}  // namespace penloom
