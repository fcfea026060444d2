#include "Penloom/inspector/model/SectionFrame.h"

#include "Penloom/patterns/config/RandomSource.h"

namespace penloom {

SectionFrame::SectionFrame(LayerPtr layer, DocumentEditor& editor, const std::type_info& configType)
    : layer_(std::move(layer)), editor_(editor), configType_(configType), fallback_(configOfType(*layer_, configType)) {}

PatternConfigPtr SectionFrame::configOfType(const Layer& layer, const std::type_info& configType) {
    const PatternBody* pattern = layer.body().pattern();
    if (!pattern || typeid(*pattern->config) != configType)
        return nullptr;
    return pattern->config;
}

PatternConfigPtr SectionFrame::config() const {
    if (PatternConfigPtr current = configOfType(*layer_, configType_))
        fallback_ = std::move(current);
    return fallback_;
}

void SectionFrame::snapshot() {
    if (!editor_.isEditing())
        editor_.beginEdit(std::string(kActionKey));
}

void SectionFrame::write(PatternConfigPtr config) {
    if (!config || typeid(*config) != configType_ || !isShown())
        return;
    snapshot();
    fallback_ = config;
    editor_.setPatternConfig(layer_, std::move(config));
}

void SectionFrame::commit() {
    if (editor_.isEditing())
        editor_.commit(std::string(kActionKey));
}

ConfigBinding SectionFrame::binding() {
    return {.read = [this] { return config(); },
            .write = [this](PatternConfigPtr config) { write(std::move(config)); },
            .commit = [this] { commit(); }};
}

void SectionFrame::reset() {
    const PatternBody* pattern = layer_->body().pattern();
    if (!pattern || !isShown())
        return;
    std::shared_ptr<PatternConfig> preset = LayerBody::preset(pattern->kind, layer_->presetIndex()).pattern()->config->clone();
    preset->adoptVariant(*pattern->config);
    if (pattern->config->isFormulaMode()) {
        preset->parameterMode = ParameterMode::formula;
        preset->syncFormulaFromDesign();
    }
    write(std::move(preset));
    commit();
}

void SectionFrame::randomize(RandomSource& random) {
    if (!isShown())
        return;
    std::shared_ptr<PatternConfig> copy = config()->clone();
    copy->randomize(random);
    if (copy->isFormulaMode())
        copy->syncFormulaFromDesign();
    write(std::move(copy));
    commit();
}

}  // namespace penloom
