#pragma once

#include "Penloom/engines/doodles/DoodlesParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// Small drawings from the doodle pack in the cells of a grid, each turned and sized a little at random.
class DoodlesConfig final : public PatternConfigBase<DoodlesConfig>, public DoodlesParameters {
public:
    /// The engine shares the program's doodle pack.
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const DoodlesConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
