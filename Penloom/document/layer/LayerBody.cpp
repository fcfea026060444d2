/*
 * Holds what a layer draws as one alternative of a variant, makes its engine, compares it and
 * codes it. The constructors and `code` both pass pattern and text configurations through
 * `inStoredForm`, so that what is drawn matches what a document can give back. For patterns
 * `withMatchingKind` then lets the configuration decide the kind. Reading and writing run through
 * the same visitor, which works on a blank content or on the live one.
 */
#include "Penloom/document/layer/LayerBody.h"

#include "Penloom/engines/calibration/CalibrationEngine.h"
#include "Penloom/foundation/coding/RecordCoder.h"
#include "Penloom/patterns/multiline/RidgelineConfig.h"
#include "Penloom/patterns/registry/PatternConfigCoding.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/registry/PatternConfigTypes.h"
#include "platform/base/Overloaded.h"

namespace penloom {
namespace {

/// `config` as a document keeps it; the same pointer when it is kept so already, when it would not read back, or when
/// it belongs to no kind, which no document can hold.
PatternConfigPtr inStoredForm(PatternConfigPtr config) {
    // Null is tested first because the lookup takes a reference.
    if (!config || !findPatternConfigType(*config))
        return config;
    try {
        PatternConfigPtr stored = config->storedForm();
        // Handing back the original pointer keeps bodies sharing one configuration, which
        // `PatternBody::operator==` then settles without comparing values.
        return stored->equals(*config) ? config : stored;
    } catch (const platform::JsonError&) {
        return config;
    }
}

TextConfig inStoredForm(const TextConfig& text) {
    try {
        return text.storedCopy();
    } catch (const platform::JsonError&) {
        return text;
    }
}

// `config` must not be null. `kind` stands only when the configuration's type is not found.
PatternBody withMatchingKind(PatternKind kind, PatternConfigPtr config) {
    const PatternConfigType* type = findPatternConfigType(*config);
    return {type ? type->kind : kind, std::move(config)};
}

}  // namespace

bool PatternBody::operator==(const PatternBody& other) const {
    // The pointer test also covers two blank bodies, whose null configurations must not be
    // dereferenced.
    return kind == other.kind && (config == other.config || config->equals(*other.config));
}

LayerBody::LayerBody(PatternKind kind, PatternConfigPtr config)
    : content_(withMatchingKind(kind, inStoredForm(std::move(config)))) {}

LayerBody::LayerBody(const TextConfig& text) : content_(inStoredForm(text)) {}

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

bool LayerBody::isIdentical(const LayerBody& other) const {
    if (!(*this == other))
        return false;
    // The equality above proves that both bodies hold the same alternative, so `other.svg()` here
    // and `other.pattern()` below are not null.
    if (const SVGAsset* drawing = svg())
        return drawing->hasSameContent(*other.svg());
    // A ridgeline table replaced by an edited file of the same name compares equal, yet it draws differently.
    if (const PatternBody* body = pattern()) {
        const auto* table = dynamic_cast<const RidgelineConfig*>(body->config.get());
        const auto* otherTable = dynamic_cast<const RidgelineConfig*>(other.pattern()->config.get());
        // For a pattern of another kind both casts give null, and the equality already found is
        // the answer.
        return !table || !otherTable || table->hasSameContent(*otherTable);
    }
    return true;
}

bool LayerBody::scalesToFit() const {
    return pattern() && pattern()->config->scalesToFit();
}

void LayerBody::code(RecordCoder& coder) {
    LayerType stored = type();
    // When writing, `stored` is the current type; when reading, it is replaced here and then picks
    // the blank content, so "type" has to be coded first.
    coder.field("type", stored);
    // Reading fills a blank content of the stored type, so that a failure leaves this body as it was.
    Content read;
    Content& content = coder.isReading() ? (read = blankContent(stored)) : content_;
    const auto codePattern = [&](PatternBody& body) {
        // The kind comes before the parameters because decoding them depends on it.
        coder.field("pattern", body.kind);
        coder.fieldWith(
            "parameters", [&] { return encodePatternConfig(*body.config); },
            [&](const platform::JsonReader& json) {
                body = withMatchingKind(body.kind, inStoredForm(decodePatternConfig(body.kind, json)));
            });
    };
    const auto codeText = [&](TextConfig& config) {
        coder.field("text", config);
        if (coder.isReading())
            config = inStoredForm(config);
    };
    std::visit(platform::Overloaded{codePattern, codeText,
                                    [&](SVGAsset& drawing) { coder.field("svg", drawing); },
                                    [&](CalibrationConfig& config) { coder.field("calibration", config); }},
               content);
    // Reached only when no key has thrown; until here `content_` is untouched.
    if (coder.isReading())
        content_ = std::move(read);
}

LayerBody::Content LayerBody::blankContent(LayerType type) {
    switch (type) {
    case LayerType::pattern:
        return PatternBody{};
    case LayerType::text:
        return TextConfig{};
    case LayerType::svg:
        return SVGAsset{};
    case LayerType::calibration:
        // Leaves the switch for the return below, which gives calibration its content.
        break;
    }
    return CalibrationConfig{};
}

}  // namespace penloom
