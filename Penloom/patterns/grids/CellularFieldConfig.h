#pragma once

#include "Penloom/engines/grids/CellularFieldParameters.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// Voronoi cells or Delaunay triangles over seed points, with relaxation, inset and rounding. One parameter set,
/// edited in the kind's own section; a split by cell area gives each copy its own `cellAreaRange`.
class CellularFieldConfig final : public PatternConfigBase<CellularFieldConfig>, public CellularFieldParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    /// The engine with every cell as its own closed outline, for a layer with a fill.
    [[nodiscard]] std::unique_ptr<PatternEngine> makeClosedRegionEngine() const override;
    /// Cells that are neither inset nor rounded share their edges, which the engine draws once without a fill.
    [[nodiscard]] bool closedRegionsRepeatEdges() const override;
    void randomize(RandomSource& random) override;
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    bool operator==(const CellularFieldConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const CellularFieldConfig& other) override;
};

}  // namespace penloom
