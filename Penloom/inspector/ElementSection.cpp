/*
 * Shows and edits the element fields of whatever configuration the layer holds. The constructors
 * first settle which configuration type to accept, then `build` makes the model and its rows;
 * without a model the rows stay empty, and reset and randomise do nothing.
 */
#include "Penloom/inspector/ElementSection.h"

#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>

namespace penloom {
namespace {

// Gives the dynamic type of the layer's configuration, not the base type.
const std::type_info& elementConfigTypeOf(const Layer& layer) {
    if (const PatternBody* pattern = layer.body().pattern(); pattern && ElementSectionModel::forConfig(*pattern->config))
        return typeid(*pattern->config);
    // No object has type void, so this matches no configuration.
    return typeid(void);
}

}  // namespace

// The layer is not moved here, since the same argument list also dereferences it; it must not be
// null.
ElementSection::ElementSection(const LayerPtr& layer, DocumentEditor& editor, RandomSource& random, QWidget* parent)
    : PatternSection(layer, editor, elementConfigTypeOf(*layer), localizedText(ElementSectionModel::kHeaderKey), random,
                     parent) {
    build();
}

ElementSection::ElementSection(const LayerPtr& layer, PatternEditProtocol& protocol, RandomSource& random,
                               QWidget* parent)
    : PatternSection(layer, protocol, elementConfigTypeOf(*layer), localizedText(ElementSectionModel::kHeaderKey),
                     random, parent) {
    build();
}

void ElementSection::build() {
    const PatternConfigPtr config = frame().config();
    if (config)
        model_ = ElementSectionModel::forConfig(*config);
    // Made before `refresh()`, as `refreshContent` uses `rows_` without a check.
    rows_ = new SchemaParameterView(frame().binding(), model_ ? model_->descriptors() : ParameterDescriptors{});
    content().addWidget(rows_);
    refresh();
}

ElementSection::~ElementSection() = default;

void ElementSection::refreshContent(const PatternConfig&) {
    rows_->refresh();
}

void ElementSection::reset() {
    const PatternBody* pattern = frame().layer()->body().pattern();
    if (!model_ || !pattern || !isShowingContent())
        return;
    // The size comes from preset 0 of the layer's own kind, so it differs between kinds.
    const LayerBody preset = LayerBody::preset(pattern->kind, 0);
    const double presetSize = model_->elementSize.get(RecordView(*preset.pattern()->config));
    frame().binding().edit([&](RecordRef record) { model_->reset(record, presetSize); });
    frame().commit();
}

void ElementSection::randomize() {
    if (!model_ || !isShowingContent())
        return;
    frame().randomize(random(), [&](PatternConfig& config, RandomSource& source) {
        model_->randomize(RecordRef(config), source);
    });
}

}  // namespace penloom
