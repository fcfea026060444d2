#include "Penloom/inspector/StyleTab.h"

#include "Penloom/inspector/MasksSection.h"
#include "Penloom/inspector/RenderStyleSection.h"
#include "Penloom/inspector/StrokeSection.h"
#include "Penloom/inspector/TransformSection.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QLabel>

namespace penloom {
namespace {

/// Where the masks section goes: after the hint, the stroke and the render-style section.
constexpr int kMasksIndex = 3;

}  // namespace

StyleTab::StyleTab(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent)
    : QWidget(parent), editor_(editor), selection_(selection), model_(editor, selection),
      stroke_(new StrokeSection(model_)), renderStyle_(new RenderStyleSection(editor, selection)),
      transform_(new TransformSection(model_)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* hint = new QLabel(localizedText("Inspector.noSelectionTitle"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setForegroundRole(QPalette::PlaceholderText);
    hint->setContentsMargins(16, 24, 16, 24);
    hint_ = hint;
    column->addWidget(hint_);
    column->addWidget(stroke_);
    column->addWidget(renderStyle_);
    column->addWidget(transform_);
    column->addStretch(1);
    connections_.push_back(selection_.selectedLayerIDsChanged.connect([this] {
        model_.followSelection();
        renderStyle_->binding().followSelection();
        follow();
    }));
    connections_.push_back(editor_.document()->changed.connect([this] { follow(); }));
    follow();
}

StyleTab::~StyleTab() {
    model_.commitStroke();
    model_.commitTransform();
    renderStyle_->binding().commit();
}

void StyleTab::follow() {
    const bool anySelected = !model_.selectedLayers().empty();
    hint_->setVisible(!anySelected);
    stroke_->setVisible(model_.showsStroke());
    transform_->setVisible(anySelected);
    stroke_->refresh();
    renderStyle_->setVisible(model_.supportsRenderStyle());
    renderStyle_->refresh();
    transform_->refresh();

    const LayerPtr layer = selection_.singleSelectedLayer(editor_.document()->model().layers);
    if (masks_ && masks_->model().layer() == layer)
        return;
    if (masks_) {
        masks_->hide();
        masks_->deleteLater();
        masks_ = nullptr;
    }
    if (!layer)
        return;
    masks_ = new MasksSection(layer, editor_, selection_);
    static_cast<QVBoxLayout*>(layout())->insertWidget(kMasksIndex, masks_);
}

}  // namespace penloom
