/*
 * Draws a pattern's inspector from the schema that its configuration returns. Both constructors
 * end in build, which creates the mode switch and three forms over the same binding;
 * refreshContent later gives each form the descriptors of a freshly read schema. Choosing a
 * segment runs switchMode, which writes a converted configuration through the frame and commits
 * it.
 */
#include "Penloom/inspector/SchemaPatternSection.h"

#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/widgets/SegmentedControl.h"
#include "Penloom/inspector/model/SchemaFormModel.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QLabel>

namespace penloom {
namespace {

// Applied to the dereferenced pointer, typeid gives the type of the configuration object itself,
// not of its base. A layer without a pattern body yields void, which no configuration can have as
// its type.
const std::type_info& configTypeOf(const Layer& layer) {
    if (const PatternBody* pattern = layer.body().pattern())
        return typeid(*pattern->config);
    return typeid(void);
}

}  // namespace

SchemaPatternSection::SchemaPatternSection(const LayerPtr& layer, DocumentEditor& editor, RandomSource& random,
                                           QWidget* parent)
    : PatternSection(layer, editor, configTypeOf(*layer), localizedText("Inspector.Pattern.parametersLabel"), random,
                     parent) {
    build();
}

SchemaPatternSection::SchemaPatternSection(const LayerPtr& layer, PatternEditProtocol& protocol, RandomSource& random,
                                           QWidget* parent)
    : PatternSection(layer, protocol, configTypeOf(*layer), localizedText("Inspector.Pattern.parametersLabel"), random,
                     parent) {
    build();
}

void SchemaPatternSection::build() {
    modeRow_ = new QWidget;
    modeSwitch_ = new SegmentedControl(
        {localizedText("Inspector.Pattern.designMode"), localizedText("Inspector.Pattern.formulaMode")});
    auto* modeColumn = new QVBoxLayout(modeRow_);
    modeColumn->setContentsMargins(0, 0, 0, 0);
    modeColumn->setSpacing(2);
    modeColumn->addWidget(new QLabel(localizedText("Inspector.Pattern.modeLabel")));
    modeColumn->addWidget(modeSwitch_);
    modeSwitch_->onChoose = [this](int index) {
        switchMode(index == 1 ? ParameterMode::formula : ParameterMode::design);
    };

    // The forms need descriptors when they are made, so a missing configuration stands in as an
    // empty schema in design mode.
    const PatternConfigPtr config = frame().config();
    const ParameterSchema schema = config ? config->schema() : ParameterSchema{};
    const ParameterMode mode = config ? config->parameterMode : ParameterMode::design;
    variantRows_ = new SchemaParameterView(frame().binding(), schema.variantDescriptors);
    activeRows_ = new SchemaParameterView(frame().binding(), SchemaFormModel::activeDescriptors(schema, mode));
    sharedRows_ = new SchemaParameterView(frame().binding(), schema.sharedDescriptors);
    content().addWidget(modeRow_);
    content().addWidget(variantRows_);
    content().addWidget(activeRows_);
    content().addWidget(sharedRows_);
    refresh();
}

SchemaPatternSection::~SchemaPatternSection() = default;

SegmentedControl* SchemaPatternSection::modeSwitch() const {
    // The hidden flag doubles as the record of whether the schema offers the switch;
    // refreshContent sets it.
    return modeRow_->isHidden() ? nullptr : modeSwitch_;
}

void SchemaPatternSection::refreshContent(const PatternConfig& config) {
    const ParameterSchema schema = config.schema();
    modeRow_->setHidden(!schema.showsModeSwitcher);
    // Index 0 is design and 1 is formula, as in the label order and the onChoose test in build;
    // the three must change together.
    modeSwitch_->setCurrentIndex(config.isFormulaMode() ? 1 : 0);
    variantRows_->setDescriptors(schema.variantDescriptors);
    activeRows_->setDescriptors(SchemaFormModel::activeDescriptors(schema, config.parameterMode));
    sharedRows_->setDescriptors(schema.sharedDescriptors);
    variantRows_->setHidden(schema.variantDescriptors.empty());
    sharedRows_->setHidden(schema.sharedDescriptors.empty());
}

void SchemaPatternSection::switchMode(ParameterMode mode) {
    const PatternConfigPtr config = frame().config();
    // Choosing the mode that is already active writes and commits nothing.
    if (!config || config->parameterMode == mode)
        return;
    frame().write(SchemaFormModel::switchedMode(*config, mode));
    frame().commit();
}

}  // namespace penloom
