#pragma once

#include "Penloom/engines/shapes/WireframeParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// One of eight solids drawn as a wireframe from a chosen direction, orthographic or isometric, optionally without
/// its hidden lines. It holds the settings of every solid at once; one parameter set, the mode is not stored.
class WireframeConfig final : public PatternConfigBase<WireframeConfig>, public WireframeParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    /// A new view direction and new settings for the current form only.
    void randomize(RandomSource& random) override;
    /// Only an orthographic view has angles to turn.
    [[nodiscard]] bool rotatesByScrolling() const override { return projection != WireframeProjection::isometric; }
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const WireframeConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const WireframeConfig& other) override;
};

}  // namespace penloom
