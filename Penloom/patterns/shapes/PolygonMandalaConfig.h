#pragma once

#include "Penloom/engines/shapes/PolygonMandalaParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// Regular polygons on spokes around a centre. Both modes draw every value; design mode shows the counts and sizes,
/// formula mode the steps as well.
class PolygonMandalaConfig final : public PatternConfigBase<PolygonMandalaConfig>, public PolygonMandalaParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const PolygonMandalaConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
