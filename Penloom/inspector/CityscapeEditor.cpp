/*
 * Builds one header and one parameter view per cityscape group and keeps them in step with the
 * layer. All rows share one configuration binding, while each header's actions carry the group
 * they act on. After construction, the layer's change signal drives both the rows and the busy
 * display.
 */
#include "Penloom/inspector/CityscapeEditor.h"

#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/inspector/model/CityscapeEditorModel.h"
#include "Penloom/patterns/shapes/CityscapeConfig.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>

#include <stdexcept>

namespace penloom {

CityscapeEditor::CityscapeEditor(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random, QWidget* parent)
    : QWidget(parent), layer_(std::move(layer)), protocol_(protocol), random_(random) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    PatternConfigPtr config = PatternEditProtocol::configOfType(*layer_, typeid(CityscapeConfig));
    // Without a cityscape the editor stays empty for good: no sections are made and the layer is
    // not observed.
    if (!config)
        return;
    const ConfigBinding binding = protocol_.configBinding(layer_, std::move(config));
    for (CityscapeGroup& group : CityscapeEditorModel::groups()) {
        // Copied by value because the callbacks below run long after the local group list is gone.
        // They also use protocol_ and random_, which are references and must outlive the editor's
        // use.
        const CityscapeElement element = group.element;
        auto* header = new ResettableSectionHeader(
            localizedText(group.headerKey),
            [this, element] { CityscapeEditorModel::randomizeGroup(protocol_, layer_, random_, element); },
            [this, element] { CityscapeEditorModel::resetGroup(protocol_, layer_, element); });
        auto* rows = new SchemaParameterView(binding, std::move(group.rows));
        // One widget holds both header and rows, so that refresh can hide a whole section through
        // the header's parent.
        auto* body = new QWidget;
        auto* sectionColumn = new QVBoxLayout(body);
        setSectionMargins(*sectionColumn);
        sectionColumn->setSpacing(10);
        sectionColumn->addWidget(header);
        sectionColumn->addWidget(rows);
        column->addWidget(body);
        sections_.push_back({element, header, rows});
    }
    layerConnection_ = layer_->changed.connect([this](LayerChange change) {
        if (change == LayerChange::body)
            refresh();
        else if (change == LayerChange::isWorking)
            showBusy();
    });
    // The signal reports only later changes, so the current state is applied once here.
    showBusy();
    refresh();
}

CityscapeEditor::~CityscapeEditor() = default;

const CityscapeEditor::Section& CityscapeEditor::section(CityscapeElement element) const {
    for (const Section& section : sections_)
        if (section.element == element)
            return section;
    // Also reached for every group when the editor was made without a cityscape.
    throw std::out_of_range("no cityscape section of that group");
}

void CityscapeEditor::refresh() {
    // A layer may change to another pattern while the editor exists. The sections are then hidden
    // but kept, and they reappear with fresh values if a cityscape returns.
    const bool isShown = PatternEditProtocol::configOfType(*layer_, typeid(CityscapeConfig)) != nullptr;
    for (const Section& section : sections_) {
        section.header->parentWidget()->setVisible(isShown);
        if (isShown)
            section.rows->refresh();
    }
}

void CityscapeEditor::showBusy() {
    for (const Section& section : sections_)
        section.header->setAmbientBusy(layer_->isWorking());
}

}  // namespace penloom
