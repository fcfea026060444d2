/*
 * Describes the handwriting pattern through one parameter table, which serves three uses: coding
 * documents, snapping numbers to their stored steps and supplying most rows of the form.
 * randomize() has to round to the same steps by itself, since it writes the fields directly.
 * schema() picks the rows by name and sets their order, and makeEngine() adds fixed proportions
 * that the table does not hold.
 */
#include "Penloom/patterns/writing/PrescriptionConfig.h"

#include "Penloom/engines/writing/PrescriptionEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

// The numbers are snapped to the steps a document keeps, so that a reopened text is the one that was saved: the
// seed makes every draw depend on all earlier ones.
const ParameterTable<PrescriptionParameters> kPrescriptionParameters{
    parameter("sentences", &PrescriptionParameters::sentences, "Inspector.Pattern.prescriptionSentencesLabel",
              Range{1, 120}),
    parameter("wordsPerSentenceMin", &PrescriptionParameters::wordsPerSentenceMin),
    parameter("wordsPerSentenceMax", &PrescriptionParameters::wordsPerSentenceMax),
    parameter("paragraphs", &PrescriptionParameters::paragraphs, "Inspector.Pattern.prescriptionParagraphsLabel",
              Range{1, 10}),
    parameter("xHeightMM", &PrescriptionParameters::xHeightMM, Decimals{1}, Snapped{},
              "Inspector.Pattern.prescriptionXHeightLabel", Range{2, 20}, NumberFormat{1, " mm"}),
    parameter("lineSpacing", &PrescriptionParameters::lineSpacing, Decimals{1}, Snapped{},
              "Inspector.Pattern.prescriptionLineSpacingLabel", Range{1.8, 4.0}, NumberFormat{1, "×"}),
    parameter("slantDegrees", &PrescriptionParameters::slantDegrees, Decimals{1}, Snapped{},
              "Inspector.Pattern.prescriptionSlantLabel", Range{-60, 60}, NumberFormat{0, "°"}),
    parameter("joinStyle", &PrescriptionParameters::joinStyle, "Inspector.Pattern.prescriptionJoinStyleLabel", Menu{}),
    parameter("cursiveness", &PrescriptionParameters::cursiveness, Decimals{2}, Snapped{},
              "Inspector.Pattern.prescriptionCursivenessLabel", Range{0, 1}),
    parameter("baselineAlign", &PrescriptionParameters::baselineAlign, Decimals{2}, Snapped{},
              "Inspector.Pattern.prescriptionBaselineLabel", Range{0, 1}),
    parameter("loopiness", &PrescriptionParameters::loopiness, Decimals{2}, Snapped{},
              "Inspector.Pattern.prescriptionLoopinessLabel", Range{0, 1}),
    parameter("messiness", &PrescriptionParameters::messiness, Decimals{2}, Snapped{},
              "Inspector.Pattern.prescriptionMessinessLabel", Range{0, 1}),
    parameter("seed", &PrescriptionParameters::seed, "Inspector.Pattern.truchetVariationLabel",
              Range{0, double(RandomSource::kMaxSeed)},
              DisplayValue{[](const PrescriptionParameters&) { return std::string(); }}),
};

}  // namespace

std::unique_ptr<PatternEngine> PrescriptionConfig::makeEngine() const {
    auto engine = std::make_unique<PrescriptionEngine>(*this);
    // These three values are the same for every engine made here. They have no table entry, so a
    // document does not store them and the form has no row for them.
    engine->ascenderRatio = 1.7;
    engine->descenderRatio = 1.3;
    engine->swashChance = 0.22;
    return engine;
}

void PrescriptionConfig::randomize(RandomSource& random) {
    // The decimals passed below must match the table's: one for the x-height, line spacing and
    // slant, two for the four ratios. A drawn x-height of 7.4632 becomes 7.5 at once; left
    // unrounded, it would change on saving, and the reopened text could differ from the one on
    // screen.
    const auto snapped = [](double value, int decimals) { return platform::roundedToDecimals(value, decimals); };
    sentences = random.integer(12, 70);
    wordsPerSentenceMin = random.integer(2, 4);
    // Drawn as an addition to the minimum, so that the maximum is always the larger: a minimum of
    // 3 and a draw of 2 give 5. Two independent draws could come out reversed.
    wordsPerSentenceMax = wordsPerSentenceMin + random.integer(1, 5);
    paragraphs = random.integer(1, 6);
    xHeightMM = snapped(random.real(5, 14), 1);
    lineSpacing = snapped(random.real(2.3, 3.3), 1);
    // The drawn ranges lie inside those of the form, here -8 to 24 within -60 to 60, so every
    // random design can also be set by hand. The join style is not drawn and keeps its value.
    slantDegrees = snapped(random.real(-8, 24), 1);
    cursiveness = snapped(random.real(0.3, 0.95), 2);
    baselineAlign = snapped(random.real(0.3, 0.95), 2);
    loopiness = snapped(random.real(0.4, 1.0), 2);
    messiness = snapped(random.real(0.1, 0.7), 2);
    seed = random.seed();
}

ParameterSchema PrescriptionConfig::schema() const {
    using Config = PrescriptionConfig;
    // The order here is the order of the form and is independent of the table, where the slant
    // stands before the join style. Each name must match a table entry. The two word counts share
    // one row built by hand, which is why their table entries carry no label or range; the limits
    // 1 to 25 stand here instead.
    ParameterDescriptors rows{
        kPrescriptionParameters.row<Config>("sentences"),
        rows::intMinMax("Inspector.Pattern.prescriptionWordsMinLabel", "Inspector.Pattern.prescriptionWordsMaxLabel",
                        FieldBinding<std::int64_t>::of<Config>(&PrescriptionParameters::wordsPerSentenceMin),
                        FieldBinding<std::int64_t>::of<Config>(&PrescriptionParameters::wordsPerSentenceMax), {1, 25}),
        kPrescriptionParameters.row<Config>("paragraphs"),
        kPrescriptionParameters.row<Config>("xHeightMM"),
        kPrescriptionParameters.row<Config>("lineSpacing"),
        rows::divider(),
        kPrescriptionParameters.row<Config>("joinStyle"),
        kPrescriptionParameters.row<Config>("slantDegrees"),
        kPrescriptionParameters.row<Config>("cursiveness"),
        kPrescriptionParameters.row<Config>("baselineAlign"),
        kPrescriptionParameters.row<Config>("loopiness"),
        kPrescriptionParameters.row<Config>("messiness"),
        kPrescriptionParameters.row<Config>("seed"),
    };
    // Both views get the same rows, so the form does not depend on the mode.
    return {.designDescriptors = rows, .formulaDescriptors = rows};
}

std::vector<std::string> PrescriptionConfig::optionSearchTerms() const {
    return optionLabels<PrescriptionJoinStyle>();
}

void PrescriptionConfig::codeFields(RecordCoder& coder) {
    kPrescriptionParameters.code(coder, *this);
    // Writing leaves the mode of the config as it is; only a config that has just been read is put
    // into design mode.
    if (coder.isReading())
        parameterMode = ParameterMode::design;
}

}  // namespace penloom
