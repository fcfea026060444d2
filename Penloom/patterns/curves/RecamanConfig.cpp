/*
 * Ties the sequence's parameters to the form, the documents and the engine through one table. The
 * config is itself the parameter record, so the table works on its inherited fields and the engine
 * is built from the object as it stands. Step rule and layout form the variant: randomising leaves
 * them alone, and they are what is copied from another config.
 */
#include "Penloom/patterns/curves/RecamanConfig.h"

#include "Penloom/engines/curves/RecamanEngine.h"
#include "Penloom/foundation/parameters/ParameterTable.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/config/RandomSource.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {
namespace {

// schema() looks rows up by these keys, so a renamed key has to change there too.
const ParameterTable<RecamanParameters> kRecamanParameters{
    parameter("terms", &RecamanParameters::terms, "Inspector.Pattern.recamanTermsLabel", Range{5, 1000}),
    parameter("stepRule", &RecamanParameters::stepRule, "Inspector.Pattern.recamanStepRuleLabel"),
    parameter("layout", &RecamanParameters::layout, "Inspector.Pattern.recamanLayoutLabel"),
    parameter("angularSpread", &RecamanParameters::angularSpread, Decimals{2},
              "Inspector.Pattern.recamanAngularSpreadLabel", Range{0.25, 4},
              VisibleWhen{[](const RecamanParameters& recaman) { return recaman.layout == RecamanLayout::polar; }}),
};

}  // namespace

std::unique_ptr<PatternEngine> RecamanConfig::makeEngine() const {
    return std::make_unique<RecamanEngine>(*this);
}

// Draws from narrower ranges than the form allows: 50 to 300 terms against 5 to 1000.
void RecamanConfig::randomize(RandomSource& random) {
    terms = random.integer(50, 300);
    angularSpread = random.real(0.5, 2.5);
}

ParameterSchema RecamanConfig::schema() const {
    // The two choosers sit above the form; the form itself lists the same rows in both modes.
    const ParameterDescriptors rows = {kRecamanParameters.row<RecamanConfig>("terms"),
                                       kRecamanParameters.row<RecamanConfig>("angularSpread")};
    return {
        .variantDescriptors = {kRecamanParameters.row<RecamanConfig>("stepRule"),
                               kRecamanParameters.row<RecamanConfig>("layout")},
        .designDescriptors = rows,
        .formulaDescriptors = rows,
    };
}

std::vector<std::string> RecamanConfig::optionSearchTerms() const {
    return optionLabels<RecamanStepRule, RecamanLayout>();
}

// Changes the config even when writing, since the mode is reset in both directions.
void RecamanConfig::codeFields(RecordCoder& coder) {
    // No mode is written, and one that a document holds is ignored.
    parameterMode = ParameterMode::design;
    kRecamanParameters.code(coder, *this);
}

// Leaves this config's own terms and spread in place.
void RecamanConfig::copyVariant(const RecamanConfig& other) {
    stepRule = other.stepRule;
    layout = other.layout;
}

}  // namespace penloom
