/*
 * Covers TextConfig as a value: reading and writing JSON, comparing, cloning, randomizing and
 * labelling its options. Most tests start from the smallest valid document, requiredKeys(), and
 * change one key. Reading is exact but writing rounds, so a configuration need not survive a round
 * trip unchanged. The font test also writes to the shared StrokeFontSettings.
 */
#include "Penloom/text/TextConfig.h"

#include "Penloom/foundation/parameters/OptionLabels.h"
#include "Penloom/text/catalog/StrokeFontSettings.h"
#include "tests/support/ScriptedRandomSource.h"
#include "tests/text/TestFonts.h"

namespace penloom {
namespace {

using platform::JsonValue;
using namespace testing;

TextConfig decoded(const JsonValue& json) {
    return TextConfig::fromJson(platform::JsonReader(json));
}

/// The default configuration with only the keys that a document must have.
JsonValue requiredKeys() {
    // RefusesMissingKeysAndUnknownValues removes these keys one at a time and expects an error for
    // each, so an optional key must not be added here.
    return JsonValue::parse(R"({
        "text": "Penloom", "font": {"kind": "bundled", "value": "emsReadability"}, "sizeMM": 12, "wrapWidthMM": 100,
        "boxHeightMM": 40, "letterSpacing": 0, "lineSpacing": 1, "wrapMode": "word", "horizontalAlignment": "center",
        "verticalAlignment": "center"})");
}

TEST(TextConfigTest, ThePresetIsWhatMissingKeysFallBackTo) {
    EXPECT_THAT(TextConfig::presets(), ElementsAre(decoded(requiredKeys())));
    // Optional layout keys are written even at their defaults, while a default configuration
    // writes no split keys at all.
    EXPECT_EQ(TextConfig().toJson(), requiredKeys()
                                         .set("textLayout", "straight")
                                         .set("arcSweepDegrees", 200)
                                         .set("arcFlipped", false)
                                         .set("spiralSpacing", 1.3)
                                         .set("spiralFlipped", false)
                                         .set("waveAmplitude", 1)
                                         .set("waveCount", 1.5)
                                         .set("waveFollow", true));
}

TEST(TextConfigTest, EveryFieldIsReadExactlyAndWrittenRounded) {
    // Most numbers carry more digits than are written, and the seed is the largest unsigned 64-bit
    // value, which a double could not hold exactly.
    JsonValue json = JsonValue::parse(R"({
        "text": "Grüße\nzwei", "font": {"kind": "bundled", "value": "emsTech"}, "sizeMM": 12.25, "wrapWidthMM": 80.04,
        "boxHeightMM": 30.16, "letterSpacing": -0.125, "lineSpacing": 1.234, "wrapMode": "none",
        "horizontalAlignment": "trailing", "verticalAlignment": "top", "textLayout": "wave", "arcSweepDegrees": 99.5,
        "arcFlipped": true, "spiralSpacing": 2.346, "spiralFlipped": true, "waveAmplitude": 0.125, "waveCount": 3.001,
        "waveFollow": false, "splitClassCount": 3, "splitResidue": 2, "splitRandomSeed": 18446744073709551615})");
    const TextConfig config = decoded(json);
    // The value is still 12.25 in memory although it is written as 12.3, so rounding belongs to
    // writing alone.
    EXPECT_EQ(config.sizeMM, 12.25);

    // Lengths in millimetres keep one decimal, spacings and the amplitude two, and degrees none.
    // Halves go away from zero: −0.125 becomes −0.13 and 99.5 becomes 100.
    const std::pair<const char*, double> rounded[] = {
        {"sizeMM", 12.3},         {"wrapWidthMM", 80},     {"boxHeightMM", 30.2},
        {"letterSpacing", -0.13}, {"lineSpacing", 1.23},   {"arcSweepDegrees", 100},
        {"spiralSpacing", 2.35},  {"waveAmplitude", 0.13}, {"waveCount", 3},
    };
    for (const auto& [key, value] : rounded)
        json.set(key, value);
    EXPECT_EQ(config.toJson().dump(), json.dump());
}

TEST(TextConfigTest, TheSplitIsWrittenOnlyWithAClassCount) {
    TextConfig config;
    // Without a class count these two have no effect on the output, which must equal that of a
    // default configuration.
    config.splitResidue = 5;
    config.splitRandomSeed = 7;
    EXPECT_EQ(config.toJson(), TextConfig().toJson());
}

TEST(TextConfigTest, RefusesMissingKeysAndUnknownValues) {
    const JsonValue complete = requiredKeys();
    // Each round builds a fresh document, so exactly one key is missing at a time.
    for (const auto& member : platform::JsonReader(complete).members())
        EXPECT_THROW((void)decoded(requiredKeys().remove(member.first)), platform::JsonError) << member.first;
    // An unknown option name, a number given as a string and a negative seed must throw instead of
    // falling back to a default.
    EXPECT_THROW((void)decoded(requiredKeys().set("textLayout", "circle")), platform::JsonError);
    EXPECT_THROW((void)decoded(requiredKeys().set("waveCount", "2")), platform::JsonError);
    EXPECT_THROW((void)decoded(requiredKeys().set("splitRandomSeed", -1)), platform::JsonError);
}

TEST(TextConfigTest, EqualityCoversWhatIsNotWritten) {
    const TextConfig standard;
    TextConfig otherMode;
    // The default JSON has no key for the mode, and a residue alone is not written either.
    // Comparing the JSON would therefore miss both differences.
    otherMode.parameterMode = ParameterMode::formula;
    TextConfig otherResidue;
    otherResidue.splitResidue = 1;

    EXPECT_TRUE(standard.equals(*standard.clone()));
    EXPECT_FALSE(standard.equals(otherMode));
    EXPECT_FALSE(standard.equals(otherResidue));
}

TEST(TextConfigTest, RandomizingPicksAnEnabledFontOrElseAShippedOne) {
    // Scripts the random source with one share: in the checks below, 0 picks the first candidate
    // and 1 the last.
    const auto randomizedAt = [](double share) {
        auto random = test::ScriptedRandomSource::at({share});
        TextConfig config;
        config.randomize(random);
        return config;
    };
    // Comparing with a default configuration that differs in its font alone also shows that
    // randomizing leaves the other fields as they were.
    TextConfig expected;
    // The empty document is enough, since a font is chosen here without a readable outline. Being
    // the last candidate, it is what share 1 picks.
    expected.font = StrokeFontIdentifier::custom(test::addCustomFont("").id);
    EXPECT_EQ(randomizedAt(1), expected);

    std::set<StrokeFontIdentifier> disabled;
    // With the bundled fonts disabled, the custom one is the sole candidate, so share 0 must now
    // reach it as well.
    for (const BundledStrokeFont font : platform::allCases<BundledStrokeFont>())
        disabled.insert(StrokeFontIdentifier::bundled(font));
    StrokeFontSettings::setDisabledStrokeFonts(disabled);
    EXPECT_EQ(randomizedAt(0), expected);

    // The set builds on the previous step. Once nothing is enabled, the choice runs over the
    // bundled fonts despite their being disabled, and the custom font stays out.
    disabled.insert(expected.font);
    StrokeFontSettings::setDisabledStrokeFonts(disabled);
    EXPECT_EQ(randomizedAt(0).font.bundledFont(), BundledStrokeFont::penloomOutline);
    EXPECT_EQ(randomizedAt(1).font.bundledFont(), BundledStrokeFont::emsTech);
}

TEST(TextConfigTest, EveryOptionHasALabel) {
    // The inner parentheses keep the preprocessor from splitting the macro argument at the commas
    // of the template list.
    EXPECT_THAT((optionLabels<TextLayout, TextWrapMode, TextHorizontalAlignment, TextVerticalAlignment>()),
                Each(Not(StartsWith("Pattern."))));
}

}  // namespace
}  // namespace penloom
