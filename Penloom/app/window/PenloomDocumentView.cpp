#include "Penloom/app/window/PenloomDocumentView.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/toast/ToastModifier.h"
#include "OrvaneCore/utilities/design/DesignTokens.h"
#include "Penloom/app/window/WindowMinSizeEnforcer.h"
#include "Penloom/canvas/CanvasInteractionOverlay.h"
#include "Penloom/canvas/badges/CanvasBusyBadge.h"
#include "Penloom/canvas/badges/CanvasHintBadge.h"
#include "Penloom/canvas/model/WireframeHint.h"
#include "Penloom/canvas/navigation/ViewportNavigator.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QHBoxLayout>

namespace penloom {

PenloomDocumentView::PenloomDocumentView(DocumentSession& session, ExportActions& exportActions, QWidget* parent)
    : QWidget(parent), session_(session), exportActions_(exportActions), columns_(new QHBoxLayout(this)),
      canvas_(new PenloomCanvas(session.document(), &session.selection())),
      renderingBadge_(new CanvasBusyBadge(localizedText("Canvas.renderingLabel"), canvas_)),
      savingBadge_(new CanvasBusyBadge(localizedText("Canvas.savingLabel"), canvas_)),
      exportingBadge_(new CanvasBusyBadge(localizedText("Canvas.exportingLabel"), canvas_)),
      sendingBadge_(new CanvasStatusBadge(localizedText("Inspector.Document.inkrelaySending"), canvas_)),
      wireframeHintBadge_(new CanvasHintBadge(localizedText("Canvas.wireframeRotationHint"), "rotate-3d", canvas_)) {
    columns_->setContentsMargins({});
    columns_->setSpacing(0);
    columns_->addWidget(canvas_, 1);
    new WindowMinSizeEnforcer(kMinimumSize, this);
    auto* overlay = new CanvasInteractionOverlay(*canvas_, session.editor(), session.selection());
    new ViewportNavigator(*canvas_, [overlay](platform::Point delta, bool shiftHeld) {
        overlay->interaction().wireframeScroll().rotate(delta.x, delta.y, shiftHeld);
    });
    layOutBadges();
    followSends();

    connect(canvas_, &PenloomCanvas::contentChanged, this, &PenloomDocumentView::updateBadges);
    connections_.push_back(session.changed.connect([this] { updateBadges(); }));
    connections_.push_back(exportActions.changed.connect([this] { updateBadges(); }));
    updateBadges();
}

void PenloomDocumentView::addInspector(QWidget* inspector) {
    auto* divider = new QWidget;
    divider->setFixedWidth(1);
    divider->setBackgroundRole(QPalette::Mid);
    divider->setAutoFillBackground(true);
    orvane::followPalette(*divider, QPalette::Mid, orvane::colors::System::separator);
    columns_->addWidget(divider);

    inspector->setFixedWidth(kInspectorWidth);
    columns_->addWidget(inspector);
}

void PenloomDocumentView::layOutBadges() {
    auto* row = new QHBoxLayout(canvas_);
    row->setContentsMargins(QMargins() + orvane::spacing150);
    row->setSpacing(orvane::spacing100);
    for (QWidget* badge :
         std::initializer_list<QWidget*>{renderingBadge_, savingBadge_, exportingBadge_, sendingBadge_})
        row->addWidget(badge, 0, Qt::AlignBottom);
    row->addStretch();
    row->addWidget(wireframeHintBadge_, 0, Qt::AlignBottom);
}

void PenloomDocumentView::followSends() {
    const InkrelaySender& sender = exportActions_.inkrelaySender();
    orvane::ToastModifier& toasts = orvane::toast(*this);
    connections_.push_back(sender.started.connect([this] { updateBadges(); }));
    connections_.push_back(sender.finished.connect([this, &toasts](const orvane::ToastViewModel& outcome) {
        toasts.setViewModel(outcome);
        updateBadges();
    }));
}

void PenloomDocumentView::updateBadges() {
    renderingBadge_->setBusy(canvas_->isRendering());
    savingBadge_->setBusy(session_.isSaving());
    exportingBadge_->setBusy(exportActions_.isExporting());
    sendingBadge_->setPresented(exportActions_.inkrelaySender().isSending());
    wireframeHintBadge_->setPresented(
        showsWireframeRotationHint(session_.selection(), session_.document()->model().layers));
}

}  // namespace penloom
