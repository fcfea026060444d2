/*
 * Gathers changes to one layer's pattern configuration into single undo steps of the document
 * editor. A write opens an edit on demand and leaves it open until a commit, while reset and
 * randomise open, write and commit in one call. Bindings offer the same route as closures.
 */
#include "Penloom/inspector/model/PatternEditProtocol.h"

#include "Penloom/patterns/config/ConfigEdits.h"
#include "Penloom/patterns/config/RandomSource.h"

namespace penloom {

bool PatternEditProtocol::isEditing(const Layer& layer) const {
    // The layer's id alone is not enough: if this edit was number 5 and the editor has since begun
    // number 6, the open edit belongs to other code even though the id still matches.
    return editor_.isEditing() && editor_.editCount() == editNumber_ && editedLayer_ == layer.id();
}

void PatternEditProtocol::captureSnapshot(const LayerPtr& layer) {
    if (isEditing(*layer))
        return;
    // Another layer's edit, or one that another control opened, ends as its own step.
    editor_.closeOpenEdit();
    editor_.beginEdit(std::string(kActionKey));
    editedLayer_ = layer->id();
    // Read after `beginEdit`, so that it is the number of the edit just opened.
    editNumber_ = editor_.editCount();
}

void PatternEditProtocol::commitEdit(const Layer& layer, std::string_view actionKey) {
    if (!isEditing(layer))
        return;
    editedLayer_.reset();
    editor_.commit(std::string(actionKey));
}

PatternConfigPtr PatternEditProtocol::configOfType(const Layer& layer, const std::type_info& type) {
    const PatternBody* pattern = layer.body().pattern();
    // The null checks come first because `typeid` needs an object to look at. The comparison is of
    // exact dynamic types, so a configuration derived from `type` does not match.
    if (!pattern || !pattern->config || typeid(*pattern->config) != type)
        return nullptr;
    return pattern->config;
}

void PatternEditProtocol::setConfig(const LayerPtr& layer, PatternConfigPtr config) {
    if (!config || !configOfType(*layer, typeid(*config)))
        return;
    // Does nothing while this layer's edit is open, so successive writes share one step.
    captureSnapshot(layer);
    editor_.setPatternConfig(layer, std::move(config));
}

void PatternEditProtocol::resetToPreset(const LayerPtr& layer) {
    const PatternBody* pattern = layer->body().pattern();
    if (!pattern || !pattern->config)
        return;
    PatternConfigPtr preset = penloom::resetToPreset(
        *pattern->config, *LayerBody::preset(pattern->kind, layer->presetIndex()).pattern()->config);
    // The edit is open before the write, so that the step's undo brings back the configuration replaced here.
    captureSnapshot(layer);
    setConfig(layer, std::move(preset));
    commitEdit(*layer);
}

void PatternEditProtocol::randomizeConfig(const LayerPtr& layer, RandomSource& random, const RandomDraw& draw) {
    const PatternBody* pattern = layer->body().pattern();
    if (!pattern || !pattern->config)
        return;
    PatternConfigPtr drawn = randomized(*pattern->config, random, draw);
    captureSnapshot(layer);
    setConfig(layer, std::move(drawn));
    commitEdit(*layer);
}

ConfigBinding PatternEditProtocol::configBinding(const LayerPtr& layer, PatternConfigPtr fallback) {
    // Both closures share this pointer. Only configurations of the same type replace the fallback,
    // so the binding's type stays fixed; with a null fallback, reads give null and writes are
    // dropped.
    auto lastSeen = std::make_shared<PatternConfigPtr>(std::move(fallback));
    return {.read =
                [layer, lastSeen] {
                    if (*lastSeen)
                        if (PatternConfigPtr current = configOfType(*layer, typeid(**lastSeen)))
                            *lastSeen = std::move(current);
                    return *lastSeen;
                },
            .write =
                [this, layer, lastSeen](PatternConfigPtr config) {
                    if (!config || !*lastSeen || typeid(*config) != typeid(**lastSeen))
                        return;
                    setConfig(layer, std::move(config));
                },
            .commit = [this, layer] { commitEdit(*layer); }};
}

}  // namespace penloom
