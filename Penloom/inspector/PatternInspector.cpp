/*
 * Shows a PatternBodyEditor for the single selected pattern layer and a hint otherwise. Selection
 * and document signals both lead to follow, which keeps the present editor while its layer is
 * unchanged and otherwise replaces it.
 */
#include "Penloom/inspector/PatternInspector.h"

#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QLabel>

namespace penloom {

PatternInspector::PatternInspector(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent)
    : QScrollArea(parent), editor_(editor), selection_(selection), protocol_(editor),
      hint_(new QLabel(localizedText("Inspector.Pattern.noSelection"))) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setForegroundRole(QPalette::PlaceholderText);
    hint_->setContentsMargins(16, 24, 16, 24);
    column->addWidget(hint_);
    column->addStretch(1);
    // QScrollArea needs the layout to be in place before the widget is set.
    setWidget(content);
    connections_.push_back(selection_.selectedLayerIDsChanged.connect([this] { follow(); }));
    connections_.push_back(editor_.document()->changed.connect([this] { follow(); }));
    follow();
}

PatternInspector::~PatternInspector() = default;

void PatternInspector::follow() {
    LayerPtr layer = selection_.singleSelectedLayer(editor_.document()->model().layers);
    // A selected layer of another type is treated like no selection, which also removes the editor
    // if its layer stops being a pattern.
    if (layer && !layer->body().pattern())
        layer = nullptr;
    if (bodyEditor_ && bodyEditor_->layer() == layer)
        return;
    if (bodyEditor_) {
        bodyEditor_->hide();
        bodyEditor_->deleteLater();
        bodyEditor_ = nullptr;
    }
    hint_->setVisible(!layer);
    if (!layer)
        return;
    bodyEditor_ = new PatternBodyEditor(layer, protocol_, random_);
    // The cast relies on the QVBoxLayout installed by the constructor. Index 0 puts the editor
    // above the hint and the stretch.
    static_cast<QVBoxLayout*>(widget()->layout())->insertWidget(0, bodyEditor_);
}

}  // namespace penloom
