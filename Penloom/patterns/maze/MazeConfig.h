#pragma once

#include "Penloom/engines/maze/MazeParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// A maze on a straight, hexagonal or polar grid. It has one parameter set, and a section of its own.
class MazeConfig final : public PatternConfigBase<MazeConfig>, public MazeParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const MazeConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const MazeConfig& other) override;
};

}  // namespace penloom
