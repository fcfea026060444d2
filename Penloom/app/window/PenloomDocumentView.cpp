/*
 * Builds the content of a document window and keeps its indicators current. The constructor stacks
 * a banner strip over the canvas, lays badges on the canvas and subscribes to the session, the
 * exports and the sender. Their change signals lead to updateBadges(), which reads the state
 * afresh. The inspector and the remote notices are added later by separate calls, and until the
 * latter remoteMessages_ is null. Send outcomes and release notices share one toast host on the
 * canvas.
 */
#include "Penloom/app/window/PenloomDocumentView.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/toast/ToastModifier.h"
#include "OrvaneCore/utilities/design/DesignTokens.h"
#include "Penloom/app/remote/RemoteMessageBanner.h"
#include "Penloom/app/window/WindowMinSizeEnforcer.h"
#include "Penloom/canvas/CanvasInteractionOverlay.h"
#include "Penloom/canvas/badges/CanvasBusyBadge.h"
#include "Penloom/canvas/badges/CanvasHintBadge.h"
#include "Penloom/canvas/model/WireframeHint.h"
#include "Penloom/canvas/navigation/ViewportNavigator.h"
#include "Penloom/remote/RemoteMessageViewModel.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace penloom {

// Members are initialized in the order in which the class declares them, not in the order of this
// list. The canvas must stay declared before the badges, the banner and the toasts, which all take
// it as parent or host.
PenloomDocumentView::PenloomDocumentView(DocumentSession& session, ExportActions& exportActions, QWidget* parent)
    : QWidget(parent), session_(session), exportActions_(exportActions), columns_(new QHBoxLayout(this)),
      canvas_(new PenloomCanvas(session.document(), &session.selection())),
      renderingBadge_(new CanvasBusyBadge(localizedText("Canvas.renderingLabel"), canvas_)),
      savingBadge_(new CanvasBusyBadge(localizedText("Canvas.savingLabel"), canvas_)),
      exportingBadge_(new CanvasBusyBadge(localizedText("Canvas.exportingLabel"), canvas_)),
      sendingBadge_(new CanvasStatusBadge(localizedText("Inspector.Document.inkrelaySending"), canvas_)),
      wireframeHintBadge_(new CanvasHintBadge(localizedText("Canvas.wireframeRotationHint"), "rotate-3d", canvas_)),
      messageBanner_(new RemoteMessageBanner(canvas_)),
      // Over the canvas, not the inspector's controls.
      toasts_(&orvane::toast(*canvas_, [this](const orvane::ToastViewModel& toast) {
          // Null until showRemoteNotices() is called, while the toast of a finished send can be
          // dismissed before that.
          if (remoteMessages_)
              remoteMessages_->toastDismissed(toast);
      })) {
    columns_->setContentsMargins({});
    columns_->setSpacing(0);
    // The message takes its own room above the canvas, so that it never hides the page or its handles.
    auto* canvasColumn = new QVBoxLayout;
    canvasColumn->setContentsMargins({});
    canvasColumn->setSpacing(0);
    bannerStrip_ = new QWidget;
    auto* bannerRow = new QHBoxLayout(bannerStrip_);
    bannerRow->setContentsMargins(QMargins() + orvane::spacing150);
    // The row belongs to the strip, so adding the banner moves it from the canvas, its first
    // parent, to the strip.
    bannerRow->addWidget(messageBanner_, 0, Qt::AlignHCenter);
    bannerStrip_->hide();
    canvasColumn->addWidget(bannerStrip_);
    canvasColumn->addWidget(canvas_, 1);
    // The strip and the canvas have had no parent so far; joining the view's own layout makes them
    // children of the view.
    columns_->addLayout(canvasColumn, 1);
    // Acts whenever it is shown, not here. In a main window on a screen with room for 800 × 500
    // and with a menu bar 24 high, the content's minimum becomes 800 × 476 instead of 900 × 540.
    new WindowMinSizeEnforcer(kMinimumSize, this);
    auto* overlay = new CanvasInteractionOverlay(*canvas_, session.editor(), session.selection());
    // The callback keeps a plain pointer to the overlay, which must therefore live for as long as
    // the navigator may call it.
    new ViewportNavigator(*canvas_, [overlay](platform::Point delta, bool shiftHeld) {
        overlay->interaction().wireframeScroll().rotate(delta.x, delta.y, shiftHeld);
    });
    layOutBadges();
    followSends();

    connect(canvas_, &PenloomCanvas::contentChanged, this, &PenloomDocumentView::updateBadges);
    connections_.push_back(session.changed.connect([this] { updateBadges(); }));
    connections_.push_back(exportActions.changed.connect([this] { updateBadges(); }));
    // The signals tell only of later changes, so the state at opening has to be read once here.
    updateBadges();
}

// Only the canvas column has a stretch factor, so it takes what the fixed widths leave: in a view
// 900 wide, 900 - 1 - 300 = 599.
void PenloomDocumentView::addInspector(QWidget* inspector) {
    auto* divider = new QWidget;
    divider->setFixedWidth(1);
    divider->setBackgroundRole(QPalette::Mid);
    // Without this a plain child widget does not paint its background role, and the divider would
    // stay invisible.
    divider->setAutoFillBackground(true);
    orvane::followPalette(*divider, QPalette::Mid, orvane::colors::System::separator);
    columns_->addWidget(divider);

    inspector->setFixedWidth(kInspectorWidth);
    columns_->addWidget(inspector);
}

// The pointer is stored first because the callbacks and showRemoteMessage() read through it. What
// the view model already holds is then shown directly, as no signal announces it again.
void PenloomDocumentView::showRemoteNotices(RemoteMessageViewModel& viewModel) {
    remoteMessages_ = &viewModel;
    connections_.push_back(messageBanner_->dismissRequested.connect([this] { remoteMessages_->dismissMessage(); }));
    connections_.push_back(viewModel.displayRemoteMessageChanged.connect([this] { showRemoteMessage(); }));
    connections_.push_back(viewModel.newAppVersionToastViewModelChanged.connect([this] {
        // An empty value is passed over, so it does not clear a toast that is showing, such as the
        // outcome of a send.
        if (const auto& toast = remoteMessages_->newAppVersionToastViewModel())
            toasts_->setViewModel(toast);
    }));
    showRemoteMessage();
    if (const auto& toast = viewModel.newAppVersionToastViewModel())
        toasts_->setViewModel(toast);
}

// Needs remoteMessages_ to be set. Without a message the banner is emptied and the strip hidden,
// which gives its height back to the canvas.
void PenloomDocumentView::showRemoteMessage() {
    const auto& message = remoteMessages_->displayRemoteMessage();
    messageBanner_->setPresentation(message ? std::optional(RemoteMessagePresentation::of(*message)) : std::nullopt);
    bannerStrip_->setVisible(message.has_value());
}

// The layout sits on the canvas itself, so the badges lie over the drawing and take no room from
// it. The first stretch pushes the row to the foot; the one inside the row parts the activity
// badges on the left from the hint on the right.
void PenloomDocumentView::layOutBadges() {
    auto* overlay = new QVBoxLayout(canvas_);
    overlay->setContentsMargins(QMargins() + orvane::spacing150);
    overlay->addStretch();
    auto* row = new QHBoxLayout;
    overlay->addLayout(row);
    row->setSpacing(orvane::spacing100);
    for (QWidget* badge :
         std::initializer_list<QWidget*>{renderingBadge_, savingBadge_, exportingBadge_, sendingBadge_})
        row->addWidget(badge, 0, Qt::AlignBottom);
    row->addStretch();
    row->addWidget(wireframeHintBadge_, 0, Qt::AlignBottom);
    for (QWidget* badge : std::initializer_list<QWidget*>{renderingBadge_, savingBadge_, exportingBadge_,
                                                         sendingBadge_, wireframeHintBadge_})
        toasts_->keepClearOf(*badge);
}

void PenloomDocumentView::followSends() {
    const InkrelaySender& sender = exportActions_.inkrelaySender();
    connections_.push_back(sender.started.connect([this] { updateBadges(); }));
    connections_.push_back(sender.finished.connect([this](const orvane::ToastViewModel& outcome) {
        // The sender supplies the finished toast, whether it tells of success or failure; this
        // view only displays it.
        toasts_->setViewModel(outcome);
        updateBadges();
    }));
}

// Takes nothing from the signal that caused the call, so it may run at any time and repeatedly,
// and several activities can show at once.
void PenloomDocumentView::updateBadges() {
    renderingBadge_->setBusy(canvas_->isRendering());
    savingBadge_->setBusy(session_.isSaving());
    exportingBadge_->setBusy(exportActions_.isExporting());
    sendingBadge_->setPresented(exportActions_.inkrelaySender().isSending());
    wireframeHintBadge_->setPresented(
        showsWireframeRotationHint(session_.selection(), session_.document()->model().layers));
}

}  // namespace penloom
