#pragma once

#include "Penloom/engines/maze/MazeParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// A maze on a straight, hexagonal or polar grid. It has one parameter set, and no rows for the generic form.
class MazeConfig final : public PatternConfigBase<MazeConfig>, public MazeParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const MazeConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const MazeConfig& other) override;
};

}  // namespace penloom
