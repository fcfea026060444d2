/*
 * Moves a layer to another pattern kind or preset as one undo step. Both entry points check that
 * the kind has a configuration type and then pass their own body change to a common helper, which
 * closes any pending edit, applies the change, renames the layer if its name was automatic, resets
 * the transform and commits.
 */
#include "Penloom/inspector/model/PatternKindChange.h"

#include "Penloom/inspector/model/LayerNaming.h"

#include "Penloom/patterns/registry/PatternConfigTypes.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <functional>

namespace penloom {
namespace {

bool isAllNumeric(std::string_view text) {
    // A character is numeric when its first scalar is: a digit with a combining mark still counts.
    for (const std::string_view character : platform::graphemes(text))
        if (!platform::isNumeric(platform::toCodePoints(character).front()))
            return false;
    return true;
}

/// Runs `apply` on the layer and renames and places it as a kind change does, as one step.
void changeLayer(PatternEditProtocol& protocol, const LayerPtr& layer, PatternKind kind,
                 const std::function<void()>& apply) {
    DocumentEditor& editor = protocol.editor();
    // Judged before `apply` runs, so that the decision rests on the name the layer had before the
    // change.
    const bool hasAutomaticName = PatternKindChange::isAutomaticLayerName(layer->name());
    // A pending edit of any layer is a step of its own, before this one.
    editor.closeOpenEdit();
    editor.beginEdit(std::string(PatternKindChange::kActionKey));
    apply();
    if (hasAutomaticName) {
        std::vector<std::string> otherNames;
        for (const LayerPtr& other : editor.document()->model().layers)
            if (other->id() != layer->id())
                otherNames.push_back(other->name());
        editor.setName(layer, PatternKindChange::uniqueLayerName(localizedName(kind), otherNames));
    }
    editor.setTransform(layer, LayerTransform{});
    editor.commit(std::string(PatternKindChange::kActionKey));
}

}  // namespace

void PatternKindChange::changeKind(PatternEditProtocol& protocol, const LayerPtr& layer, PatternKind kind) {
    if (const PatternBody* pattern = layer->body().pattern(); pattern && pattern->kind == kind)
        return;
    // Checked before an edit opens, so a kind without a configuration type leaves the document and
    // any pending edit as they are.
    if (!findPatternConfigType(kind))
        return;
    changeLayer(protocol, layer, kind, [&] { protocol.editor().selectPattern(layer, kind, 0); });
}

void PatternKindChange::applyBrowserPick(PatternEditProtocol& protocol, const LayerPtr& layer, PatternKind kind,
                                         std::int64_t presetIndex) {
    if (!findPatternConfigType(kind))
        return;
    const PatternBody* pattern = layer->body().pattern();
    // Taken before `selectPattern` replaces the body that `pattern` points into; the copied
    // pointer keeps the old configuration alive for `adoptVariant`.
    const std::optional<PatternKind> oldKind = pattern ? std::optional(pattern->kind) : std::nullopt;
    const PatternConfigPtr oldConfig = pattern ? pattern->config : nullptr;
    changeLayer(protocol, layer, kind, [&] {
        DocumentEditor& editor = protocol.editor();
        editor.selectPattern(layer, kind, presetIndex);
        // A preset of the same kind is taken with its own variant.
        if (oldKind == kind || !oldConfig)
            return;
        const PatternBody* picked = layer->body().pattern();
        if (!picked)
            return;
        // The variant goes into a clone, so the configuration held by the layer changes only
        // through the editor.
        std::shared_ptr<PatternConfig> adopted = picked->config->clone();
        adopted->adoptVariant(*oldConfig);
        editor.setPatternConfig(layer, std::move(adopted));
    });
}

bool PatternKindChange::isAutomaticLayerName(std::string_view name) {
    const std::string composedName = platform::composed(name);
    for (const PatternKind kind : platform::allCases<PatternKind>()) {
        const std::string kindName = platform::composed(localizedName(kind));
        if (composedName == kindName)
            return true;
        const std::string prefix = kindName + " ";
        if (!composedName.starts_with(prefix))
            continue;
        const std::string_view rest = std::string_view(composedName).substr(prefix.size());
        // A mismatch goes on to the next kind, since one name may begin another: with kinds "A"
        // and "A B", the name "A B 2" leaves "B 2" for the first but "2" for the second.
        if (isAllNumeric(rest) || rest == "Copy")
            return true;
    }
    return false;
}

std::string PatternKindChange::uniqueLayerName(const std::string& base, const std::vector<std::string>& existingNames) {
    return penloom::uniqueLayerName(base, existingNames);
}

}  // namespace penloom
