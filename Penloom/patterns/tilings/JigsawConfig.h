#pragma once

#include "Penloom/engines/tilings/JigsawParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// A grid of jigsaw pieces with knobbed edges. One parameter set; the piece selection is set on the copies that a
/// split makes and never shown.
class JigsawConfig final : public PatternConfigBase<JigsawConfig>, public JigsawParameters {
public:
    bool emitClosedPieces = false;  ///< Handed to the engine; never coded, false in what is read or edited.

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    /// Every piece as its own closed outline, so that a fill fills pieces.
    [[nodiscard]] std::unique_ptr<PatternEngine> makeClosedRegionEngine() const override;
    [[nodiscard]] bool closedRegionsRepeatEdges() const override { return true; }
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const JigsawConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
