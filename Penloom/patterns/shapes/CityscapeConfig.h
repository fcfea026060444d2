#pragma once

#include "Penloom/engines/shapes/CityscapeParameters.h"
#include "Penloom/foundation/parameters/ParameterDescriptor.h"
#include "Penloom/patterns/config/PatternConfigBase.h"

namespace penloom {

/// A grid of box-shaped buildings drawn in isometric projection with hidden lines removed, steered by weight mixes
/// of footprints, roofs, doors and windows, with optional hatching of one side. One parameter set; the engine lays
/// the city out against the frame itself.
class CityscapeConfig final : public PatternConfigBase<CityscapeConfig>, public CityscapeParameters {
public:
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    /// Every group in turn: all (the buildings), walls, roofs, doors, windows, hatching.
    void randomize(RandomSource& random) override;
    /// New values for one group of settings; all stands for the buildings' grid, heights, skip chance and seed.
    void randomize(RandomSource& random, CityscapeElement element);
    [[nodiscard]] bool scalesToFit() const override { return false; }
    /// The zoom picker, then each group's rows under its header.
    [[nodiscard]] ParameterSchema schema() const override;
    [[nodiscard]] std::vector<std::string> optionSearchTerms() const override;

    // The rows of each group, as the cityscape's editor lays them out; the zoom mode has none of its own here.
    [[nodiscard]] static ParameterDescriptors buildingDescriptors();
    [[nodiscard]] static ParameterDescriptors footprintDescriptors();
    [[nodiscard]] static ParameterDescriptors roofDescriptors();
    [[nodiscard]] static ParameterDescriptors doorDescriptors();
    [[nodiscard]] static ParameterDescriptors windowDescriptors();
    [[nodiscard]] static ParameterDescriptors hatchingDescriptors();
    [[nodiscard]] static ParameterDescriptor zoomDescriptor();

    bool operator==(const CityscapeConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
    void copyVariant(const CityscapeConfig& other) override;
};

}  // namespace penloom
