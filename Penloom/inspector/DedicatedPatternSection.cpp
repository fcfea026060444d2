/*
 * Fills a pattern section with parameter rows produced by a function that the derived class
 * supplies. Both constructors end in the same build step, and each later content refresh calls the
 * function again with the current configuration.
 */
#include "Penloom/inspector/DedicatedPatternSection.h"

#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>

namespace penloom {

DedicatedPatternSection::DedicatedPatternSection(LayerPtr layer, DocumentEditor& editor,
                                                 const std::type_info& configType, Rows rows, RandomSource& random,
                                                 QWidget* parent)
    : PatternSection(std::move(layer), editor, configType, localizedText("Inspector.Pattern.parametersLabel"), random,
                     parent),
      makeRows_(std::move(rows)) {
    // Has to run in the constructor body, because makeRows_ is initialised only after the base
    // class.
    build();
}

DedicatedPatternSection::DedicatedPatternSection(LayerPtr layer, PatternEditProtocol& protocol,
                                                 const std::type_info& configType, Rows rows, RandomSource& random,
                                                 QWidget* parent)
    : PatternSection(std::move(layer), protocol, configType, localizedText("Inspector.Pattern.parametersLabel"), random,
                     parent),
      makeRows_(std::move(rows)) {
    build();
}

void DedicatedPatternSection::build() {
    const PatternConfigPtr config = frame().config();
    // With no configuration the view is still made, just without rows, so refreshContent can use
    // rowsView_ unchecked.
    rowsView_ = new SchemaParameterView(frame().binding(), config ? makeRows_(*config) : ParameterDescriptors{});
    content().addWidget(rowsView_);
    refresh();
}

DedicatedPatternSection::~DedicatedPatternSection() = default;

void DedicatedPatternSection::refreshContent(const PatternConfig& config) {
    // Descriptors are made anew, not merely reread, so the set of rows can itself depend on the
    // configuration's values.
    rowsView_->setDescriptors(makeRows_(config));
}

}  // namespace penloom
