/*
 * Guards a section's edits by the layer's current configuration type. Once the type differs, reads
 * return the last matching configuration and new edits are dropped; only `commit` is still passed
 * on.
 */
#include "Penloom/inspector/model/SectionFrame.h"

namespace penloom {

SectionFrame::SectionFrame(LayerPtr layer, PatternEditProtocol& protocol, const std::type_info& configType)
    : layer_(std::move(layer)), protocol_(protocol), configType_(configType),
      fallback_(configOfType(*layer_, configType)) {}

// `protocol_` refers to the object that `ownProtocol_` holds, so `ownProtocol_` must stay declared
// first.
SectionFrame::SectionFrame(LayerPtr layer, DocumentEditor& editor, const std::type_info& configType)
    : layer_(std::move(layer)), ownProtocol_(std::make_unique<PatternEditProtocol>(editor)),
      protocol_(*ownProtocol_), configType_(configType), fallback_(configOfType(*layer_, configType)) {}

PatternConfigPtr SectionFrame::configOfType(const Layer& layer, const std::type_info& configType) {
    return PatternEditProtocol::configOfType(layer, configType);
}

// Each matching read refreshes the fallback. The result is null if no matching configuration was
// ever held.
PatternConfigPtr SectionFrame::config() const {
    if (PatternConfigPtr current = configOfType(*layer_, configType_))
        fallback_ = std::move(current);
    return fallback_;
}

void SectionFrame::snapshot() {
    if (isShown())
        protocol_.captureSnapshot(layer_);
}

void SectionFrame::write(PatternConfigPtr config) {
    // `typeid` compares the exact dynamic type, so a derived configuration is refused too.
    if (!config || typeid(*config) != configType_ || !isShown())
        return;
    fallback_ = config;
    protocol_.setConfig(layer_, std::move(config));
}

void SectionFrame::commit() {
    protocol_.commitEdit(*layer_);
}

// The lambdas capture `this`, so the frame must outlive the binding.
ConfigBinding SectionFrame::binding() {
    return {.read = [this] { return config(); },
            .write = [this](PatternConfigPtr config) { write(std::move(config)); },
            .commit = [this] { commit(); }};
}

void SectionFrame::reset() {
    if (isShown())
        protocol_.resetToPreset(layer_);
}

void SectionFrame::randomize(RandomSource& random, const RandomDraw& draw) {
    if (isShown())
        protocol_.randomizeConfig(layer_, random, draw);
}

}  // namespace penloom
