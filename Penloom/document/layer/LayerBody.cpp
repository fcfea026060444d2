#include "Penloom/document/layer/LayerBody.h"

#include "Penloom/engines/calibration/CalibrationEngine.h"
#include "Penloom/patterns/registry/PatternConfigCoding.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/registry/PatternConfigTypes.h"
#include "platform/base/Overloaded.h"

namespace penloom {
namespace {

PatternBody withMatchingKind(PatternKind kind, PatternConfigPtr config) {
    const PatternConfigType* type = findPatternConfigType(*config);
    return {type ? type->kind : kind, std::move(config)};
}

}  // namespace

bool PatternBody::operator==(const PatternBody& other) const {
    return kind == other.kind && (config == other.config || config->equals(*other.config));
}

LayerBody::LayerBody(PatternKind kind, PatternConfigPtr config) : content_(withMatchingKind(kind, std::move(config))) {}

LayerBody LayerBody::preset(PatternKind kind, std::int64_t presetIndex) {
    return {kind, PatternConfigCodingRegistry::config(kind, presetIndex)};
}

std::unique_ptr<PatternEngine> LayerBody::makeEngine(bool needsClosedRegions) const {
    if (const PatternBody* body = pattern())
        return needsClosedRegions ? body->config->makeClosedRegionEngine() : body->config->makeEngine();
    if (const TextConfig* config = text())
        return config->makeEngine();
    if (type() == LayerType::calibration)
        return std::make_unique<CalibrationEngine>();
    return nullptr;
}

bool LayerBody::scalesToFit() const {
    return pattern() && pattern()->config->scalesToFit();
}

void LayerBody::writeInto(platform::JsonValue& layer) const {
    layer.set("type", type());
    std::visit(
        platform::Overloaded{[&](const PatternBody& body) {
                                 layer.set("pattern", body.kind).set("parameters", encodePatternConfig(*body.config));
                             },
                             [&](const TextConfig& config) { layer.set("text", config); },
                             [&](const SVGAsset& drawing) { layer.set("svg", drawing); },
                             [&](const CalibrationConfig& config) { layer.set("calibration", config); }},
        content_);
}

LayerBody LayerBody::readFrom(const platform::JsonReader& layer) {
    switch (layer.required<LayerType>("type")) {
    case LayerType::pattern: {
        const auto kind = layer.required<PatternKind>("pattern");
        return {kind, decodePatternConfig(kind, layer.at("parameters"))};
    }
    case LayerType::text:
        return layer.required<TextConfig>("text");
    case LayerType::svg:
        return layer.required<SVGAsset>("svg");
    case LayerType::calibration:
        break;
    }
    std::ignore = layer.required<CalibrationConfig>("calibration");
    return calibration();
}

}  // namespace penloom
