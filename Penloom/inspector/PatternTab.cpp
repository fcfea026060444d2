/*
 * Swaps the tab's content to match the selection. Selection and document signals both call follow,
 * which returns early for the layer already shown; otherwise it drops the old widget and either
 * builds the section for the new layer's body or words the placeholder for none or several. At
 * most one of bodyEditor_ and summary_ is set.
 */
#include "Penloom/inspector/PatternTab.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/inspector/CalibrationInspectorSection.h"
#include "Penloom/inspector/PatternBodyEditor.h"
#include "Penloom/inspector/SVGLayerSection.h"
#include "Penloom/inspector/TextSection.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QLabel>

namespace penloom {

PatternTab::PatternTab(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent)
    : QWidget(parent), editor_(editor), selection_(selection), protocol_(editor), placeholder_(new QWidget),
      title_(new QLabel), description_(new QLabel) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    auto* placeholder = new QVBoxLayout(placeholder_);
    placeholder->setContentsMargins(16, 32, 16, 24);
    QFont titleFont = title_->font();
    titleFont.setBold(true);
    // Scales the platform's own size, so a 10 point font becomes 11.5.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.15);
    title_->setFont(titleFont);
    for (QLabel* label : {title_, description_}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        placeholder->addWidget(label);
    }
    orvane::setSecondaryForeground(*description_);
    column->addWidget(placeholder_);
    column->addStretch(1);
    connections_.push_back(selection_.selectedLayerIDsChanged.connect([this] { follow(); }));
    // The document is watched too, because removing the selected layer can change what is shown
    // without a new selection.
    connections_.push_back(editor_.document()->changed.connect([this] { follow(); }));
    follow();
}

PatternTab::~PatternTab() = default;

void PatternTab::follow() {
    const std::vector<LayerPtr>& layers = editor_.document()->model().layers;
    const bool isMultiple = selection_.selectedLayerIDs().size() > 1;
    LayerPtr layer = isMultiple ? nullptr : selection_.singleSelectedLayer(layers);
    // A null layer goes on, because none selected and several selected both give null but need
    // different texts: going from zero layers to two must still change the title.
    if (layer && layer == shownLayer_)
        return;
    for (QWidget* old : {static_cast<QWidget*>(bodyEditor_), summary_})
        if (old) {
            old->hide();
            // Deletion waits for the event loop, since the signal that led here may have been
            // raised by an edit inside the old widget.
            old->deleteLater();
        }
    bodyEditor_ = nullptr;
    summary_ = nullptr;
    shownLayer_ = layer;
    placeholder_->setVisible(!layer);
    if (!layer) {
        title_->setText(
            localizedText(isMultiple ? "Inspector.Pattern.multiSelectTitle" : "Inspector.noSelectionTitle"));
        description_->setText(
            localizedText(isMultiple ? "Inspector.Pattern.multiSelectDescription" : "Inspector.noSelectionBody"));
        return;
    }
    // The constructor installed this layout. Each section goes in at index 0, above the hidden
    // placeholder and the stretch.
    auto* column = static_cast<QVBoxLayout*>(layout());
    if (layer->body().pattern()) {
        bodyEditor_ = new PatternBodyEditor(layer, protocol_, random_, &selection_);
        column->insertWidget(0, bodyEditor_);
    } else if (layer->body().text()) {
        summary_ = new TextSection(layer, protocol_);
        column->insertWidget(0, summary_);
    } else if (layer->body().svg()) {
        summary_ = new SVGLayerSection(layer, protocol_);
        column->insertWidget(0, summary_);
    } else {
        // Whatever is not pattern, text or SVG ends here. This section takes neither layer nor
        // protocol, so it edits nothing through them.
        summary_ = new CalibrationInspectorSection;
        column->insertWidget(0, summary_);
    }
}

}  // namespace penloom
