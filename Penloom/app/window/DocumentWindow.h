#pragma once

#include "Penloom/app/dialogs/DocumentDialogs.h"
#include "Penloom/app/window/PenloomDocumentView.h"

#include <QMainWindow>

namespace orvane {
class AppUpdateService;
}

namespace penloom {

/// The window of one open document, with its menus.
class DocumentWindow : public QMainWindow {
    Q_OBJECT

public:
    /// `path` is the package that the document was read from; none for a new one. The update check is offered when
    /// there is an update service, which must outlive the window.
    DocumentWindow(std::shared_ptr<PenloomDocument> document, std::optional<std::filesystem::path> path,
                   orvane::AppUpdateService* updateService = nullptr);
    ~DocumentWindow() override;

    [[nodiscard]] DocumentSession& session() noexcept { return session_; }
    [[nodiscard]] PenloomDocumentView& view() const noexcept { return *view_; }

    /// Whether closing would lose neither changes nor running work.
    [[nodiscard]] bool canCloseAtOnce() const;
    /// Closes the window once nothing would be lost or the user has agreed, and then calls `onClosed`.
    void requestClose(std::function<void()> onClosed = {});
    /// Restores, raises and activates the window.
    void bringToFront();

Q_SIGNALS:
    void newRequested();
    void browsePatternsRequested();
    void openRequested();
    void quitRequested();
    void helpRequested();
    void aboutRequested();
    void welcomeRequested();
    void settingsRequested();
    void feedbackRequested();
    /// The window has closed for good; its owner deletes it.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    enum class CloseState { open, confirming, confirmed };

    void buildMenus(orvane::AppUpdateService* updateService);
    /// Asks for the options of a plot job, then sends the document with them.
    void showSendSheet();
    void updateTitle();
    void finishClose(bool isConfirmed);

    DocumentDialogs dialogs_;
    DocumentSession session_;
    ExportActions exportActions_;
    PenloomDocumentView* view_;
    CloseState closeState_ = CloseState::open;
    std::function<void()> onClosed_;
    platform::Connection sessionConnection_;
};

}  // namespace penloom
