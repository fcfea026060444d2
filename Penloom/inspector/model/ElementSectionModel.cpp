/*
 * Gives configurations with the same three element fields one common editor. `forConfig` picks the
 * model by concrete type, and the model's bindings then do the reading and writing for the rows,
 * `randomize` and `reset`. Those methods take the record as an argument, so a model keeps no
 * configuration of its own.
 */
#include "Penloom/inspector/model/ElementSectionModel.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/points/HaltonConfig.h"
#include "Penloom/patterns/points/PhyllotaxisConfig.h"

namespace penloom {
namespace {

// Relies on member names alone: `Config` needs `element`, `elementSize` and `sizeScale`, but no
// common base for them.
template <typename Config>
ElementSectionModel modelOf() {
    return {.element = {[](const Config& config) { return static_cast<int>(config.element); },
                        [](Config& config, int index) {
                            // Clamping comes before the cast, so an index of 9 is stored as case 6
                            // and −1 as case 0. A glyph added to the enum needs this bound and the
                            // one in `randomize` raised.
                            config.element = static_cast<ElementShape>(std::clamp(index, 0, 6));
                        }},
            .elementSize = FieldBinding<double>::of<Config>(&Config::elementSize),
            .sizeScale = FieldBinding<double>::of<Config>(&Config::sizeScale)};
}

}  // namespace

// `typeid` compares the exact dynamic type, so a class derived from one of these would get no
// model.
std::optional<ElementSectionModel> ElementSectionModel::forConfig(const PatternConfig& config) {
    if (typeid(config) == typeid(PhyllotaxisConfig))
        return modelOf<PhyllotaxisConfig>();
    if (typeid(config) == typeid(HaltonConfig))
        return modelOf<HaltonConfig>();
    return std::nullopt;
}

ParameterDescriptors ElementSectionModel::descriptors() const {
    return {rows::menuPicker("Inspector.Pattern.elementShapeLabel", optionLabels<ElementShape>(), element),
            rows::doubleSlider("Inspector.Pattern.elementSizeLabel", elementSize, {0.5, 10}, {1}),
            rows::doubleSlider("Inspector.Pattern.elementScaleLabel", sizeScale, {-1, 1}, {2})};
}

void ElementSectionModel::randomize(RecordRef record, RandomSource& random) const {
    element.set(record, random.integer(0, 6));
    // Random sizes stop at 5, although the slider goes up to 10.
    elementSize.set(record, random.real(0.5, 5.0));
    sizeScale.set(record, random.real(-1.0, 1.0));
}

void ElementSectionModel::reset(RecordRef record, double presetElementSize) const {
    element.set(record, static_cast<int>(ElementShape::circle));
    elementSize.set(record, presetElementSize);
    sizeScale.set(record, 0);
}

}  // namespace penloom
