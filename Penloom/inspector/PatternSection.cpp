/*
 * Lays out the common section frame and keeps it in step with the layer. Both constructors differ
 * in how the SectionFrame edits and then share build, which connects the layer's changes: a body
 * change refreshes the rows, a working change updates the spinner.
 */
#include "Penloom/inspector/PatternSection.h"

#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SectionSpacing.h"

#include <QBoxLayout>

namespace penloom {

// The header's callbacks call the virtual randomize and reset when they run, after construction,
// so a subclass's overrides are reached.
PatternSection::PatternSection(LayerPtr layer, DocumentEditor& editor, const std::type_info& configType,
                               const QString& title, RandomSource& random, QWidget* parent)
    : QWidget(parent), frame_(std::move(layer), editor, configType), random_(random),
      header_(new ResettableSectionHeader(
          title, [this] { randomize(); }, [this] { reset(); })),
      content_(new QVBoxLayout), body_(new QWidget) {
    build();
}

PatternSection::PatternSection(LayerPtr layer, PatternEditProtocol& protocol, const std::type_info& configType,
                               const QString& title, RandomSource& random, QWidget* parent)
    : QWidget(parent), frame_(std::move(layer), protocol, configType), random_(random),
      header_(new ResettableSectionHeader(
          title, [this] { randomize(); }, [this] { reset(); })),
      content_(new QVBoxLayout), body_(new QWidget) {
    build();
}

// Does not call refresh: refreshContent is pure virtual and the subclass's rows do not exist yet.
void PatternSection::build() {
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(body_);
    auto* column = new QVBoxLayout(body_);
    setSectionMargins(*column);
    column->setSpacing(10);
    column->addWidget(header_);
    content_->setContentsMargins(0, 0, 0, 0);
    content_->setSpacing(8);
    column->addLayout(content_);
    column->addStretch(1);
    // The signal below reports later changes, so work already under way is picked up here.
    header_->setAmbientBusy(frame_.layer()->isWorking());
    layerConnection_ = frame_.layer()->changed.connect([this](LayerChange change) {
        if (change == LayerChange::body)
            refresh();
        else if (change == LayerChange::isWorking)
            header_->setAmbientBusy(frame_.layer()->isWorking());
    });
}

PatternSection::~PatternSection() = default;

void PatternSection::refresh() {
    const bool isShown = frame_.isShown();
    // The section itself stays, empty, so that it can be embedded or shown on its own alike.
    body_->setVisible(isShown);
    // The check also guards the dereference, as the layer may hold no configuration of this type.
    if (isShown)
        refreshContent(*frame_.config());
}

}  // namespace penloom
