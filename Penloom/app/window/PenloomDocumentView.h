#pragma once

#include "Penloom/canvas/PenloomCanvas.h"
#include "Penloom/document/session/DocumentSession.h"
#include "Penloom/export/actions/ExportActions.h"

class QHBoxLayout;

namespace orvane {
class ToastModifier;
}

namespace penloom {

class CanvasBadge;
class CanvasBusyBadge;
class RemoteMessageBanner;
class RemoteMessageViewModel;

/// The content of a document window: the canvas with its badges, and beside it the inspector.
class PenloomDocumentView : public QWidget {
public:
    static constexpr QSize kMinimumSize{900, 540};
    static constexpr int kInspectorWidth = 300;

    /// Both must outlive the view.
    PenloomDocumentView(DocumentSession& session, ExportActions& exportActions, QWidget* parent = nullptr);

    [[nodiscard]] PenloomCanvas& canvas() const noexcept { return *canvas_; }
    /// Takes over the panel and puts it to the right of the canvas, behind a divider.
    void addInspector(QWidget* inspector);
    /// Shows the maker's remote message over the canvas and the toast of a newer release, as long as both live.
    void showRemoteNotices(RemoteMessageViewModel& viewModel);

private:
    void layOutBadges();
    void followSends();
    void updateBadges();
    void showRemoteMessage();

    DocumentSession& session_;
    ExportActions& exportActions_;
    QHBoxLayout* columns_;
    PenloomCanvas* canvas_;
    CanvasBusyBadge* renderingBadge_;
    CanvasBusyBadge* savingBadge_;
    CanvasBusyBadge* exportingBadge_;
    CanvasBadge* sendingBadge_;
    CanvasBadge* wireframeHintBadge_;
    RemoteMessageBanner* messageBanner_;
    QWidget* bannerStrip_ = nullptr;  ///< The room above the canvas that the message takes while it shows.
    orvane::ToastModifier* toasts_;
    RemoteMessageViewModel* remoteMessages_ = nullptr;
    std::vector<platform::Connection> connections_;
};

}  // namespace penloom
