#include "Penloom/inspector/StyleTab.h"

#include "Penloom/inspector/MasksSection.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QLabel>

namespace penloom {

StyleTab::StyleTab(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent)
    : QWidget(parent), editor_(editor), selection_(selection) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* hint = new QLabel(localizedText("Inspector.noSelectionTitle"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setForegroundRole(QPalette::PlaceholderText);
    hint->setContentsMargins(16, 24, 16, 24);
    hint_ = hint;
    column->addWidget(hint_);
    column->addStretch(1);
    connections_.push_back(selection_.selectedLayerIDsChanged.connect([this] { follow(); }));
    connections_.push_back(editor_.document()->changed.connect([this] { follow(); }));
    follow();
}

StyleTab::~StyleTab() = default;

void StyleTab::follow() {
    const LayerPtr layer = selection_.singleSelectedLayer(editor_.document()->model().layers);
    if (masks_ && masks_->model().layer() == layer)
        return;
    if (masks_) {
        masks_->hide();
        masks_->deleteLater();
        masks_ = nullptr;
    }
    hint_->setVisible(!layer);
    if (!layer)
        return;
    masks_ = new MasksSection(layer, editor_, selection_);
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, masks_);
}

}  // namespace penloom
