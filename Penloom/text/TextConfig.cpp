/*
 * Supplies the stored form, the defaults and the random variation of a text layer's settings, and
 * creates its engine. The same coding methods serve reading and writing, with the coder knowing
 * the direction, so each field is listed once for both.
 */
#include "Penloom/text/TextConfig.h"

#include "Penloom/foundation/BundleInfo.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "Penloom/text/TextEngine.h"
#include "Penloom/text/catalog/StrokeFontCatalog.h"

namespace penloom {

const std::vector<TextConfig>& TextConfig::presets() {
    // One default-constructed element, built on the first call and kept until the program ends, so
    // callers may hold on to the reference.
    static const std::vector<TextConfig> builtIn(1);
    return builtIn;
}

std::unique_ptr<PatternEngine> TextConfig::makeEngine() const {
    return std::make_unique<TextEngine>(*this);
}

void TextConfig::randomize(RandomSource& random) {
    const auto catalog = StrokeFontCatalog::fromSettings();
    const std::vector<StrokeFontEntry> enabled = catalog.enabledEntries();
    // With no font enabled the shipped ones stand in, so the pick is not made from an empty list.
    font = random.element(enabled.empty() ? catalog.bundled : enabled).identifier;
}

const std::string& TextConfig::defaultText() {
    // The name is looked up once; each new configuration copies it into `text`.
    static const std::string name = BundleInfo::main().displayName();
    return name;
}

ParameterSchema TextConfig::schema() const {
    return ParameterSchema::dedicatedSection();
}

void TextConfig::codeFields(RecordCoder& coder) {
    coder.field("text", text);
    coder.field("font", font);
    coder.field("sizeMM", sizeMM, Decimals{1});
    coder.field("wrapWidthMM", wrapWidthMM, Decimals{1});
    coder.field("boxHeightMM", boxHeightMM, Decimals{1});
    coder.field("letterSpacing", letterSpacing, Decimals{2});
    coder.field("lineSpacing", lineSpacing, Decimals{2});
    coder.field("wrapMode", wrapMode);
    coder.field("horizontalAlignment", horizontalAlignment);
    coder.field("verticalAlignment", verticalAlignment);
    codeShape(coder);
    codeSplit(coder);
}

void TextConfig::codeShape(RecordCoder& coder) {
    // The fallbacks come from a default-constructed object, so the initial values in the class
    // stay the one place that sets them.
    const TextConfig standard;
    coder.fieldOr("textLayout", textLayout, standard.textLayout);
    coder.fieldOr("arcSweepDegrees", arcSweepDegrees, standard.arcSweepDegrees, Decimals{0});
    coder.fieldOr("arcFlipped", arcFlipped, standard.arcFlipped);
    coder.fieldOr("spiralSpacing", spiralSpacing, standard.spiralSpacing, Decimals{2});
    coder.fieldOr("spiralFlipped", spiralFlipped, standard.spiralFlipped);
    coder.fieldOr("waveAmplitude", waveAmplitude, standard.waveAmplitude, Decimals{2});
    coder.fieldOr("waveCount", waveCount, standard.waveCount, Decimals{2});
    coder.fieldOr("waveFollow", waveFollow, standard.waveFollow);
}

void TextConfig::codeSplit(RecordCoder& coder) {
    coder.fieldIfPresent("splitClassCount", splitClassCount);
    // The count must be coded first, because this test uses it. When writing, a layer without a
    // count leaves out the residue and the seed; when reading, both go through the coder in any
    // case.
    if (splitClassCount || coder.isReading()) {
        coder.fieldOr("splitResidue", splitResidue, 0);
        coder.fieldIfPresent("splitRandomSeed", splitRandomSeed);
    }
}

}  // namespace penloom
