#pragma once

#include "Penloom/app/AppWindows.h"
#include "Penloom/app/window/DocumentWindow.h"
#include "Penloom/browser/model/PatternBrowserSession.h"
#include "Penloom/updates/FeedUpdater.h"
#include "Penloom/remote/RemoteMessageViewModel.h"

class QSessionManager;

namespace penloom {

/// The running application: it owns the document windows and carries out the commands that are not about one of them.
class PenloomApp : public QObject {
public:
    PenloomApp();
    ~PenloomApp() override;

    /// Opens the documents, or an untitled one when none can be read. Without documents it shows the welcome window,
    /// or an untitled document when the welcome window is not to show at launch.
    void launch(const std::vector<std::filesystem::path>& documents);

    /// Shows a new untitled document.
    DocumentWindow& newDocument(std::shared_ptr<PenloomDocument> document = PenloomDocument::create());
    /// Shows a package, in the window that already has it if there is one. A failure is told over `parent`.
    void openDocument(const std::filesystem::path& path, QWidget* parent);
    /// Asks for a package and opens it.
    void chooseDocument(QWidget* parent);
    /// Closes the documents one by one and ends the program, unless the user keeps one open.
    void quit();
    /// Shows the welcome window, bringing it forward when it is open.
    WelcomeWindow& showWelcome();

    /// The open document windows, oldest first.
    [[nodiscard]] const std::vector<DocumentWindow*>& windows() const noexcept { return windows_; }
    /// The help, about and acknowledgments windows.
    [[nodiscard]] AppWindows& appWindows() noexcept { return appWindows_; }
    /// The program's updater, behind the settings' update page.
    [[nodiscard]] FeedUpdater& feedUpdater() noexcept { return feedUpdater_; }
    /// The maker's remote messages and release notices, shown in every document window.
    [[nodiscard]] RemoteMessageViewModel& remoteMessageViewModel() noexcept { return remoteMessageViewModel_; }

private:
    /// Opens the pattern browser; a pick opens a new document with that preset.
    void browseForNewDocument();

    /// Throws `platform::Error`.
    void showPackage(const std::filesystem::path& path);
    DocumentWindow& showDocument(std::shared_ptr<PenloomDocument> document, std::optional<std::filesystem::path> path);
    void protectUnsavedWork(QSessionManager& manager);
    /// Puts the saved documents that are open at the front of the recent ones.
    void noteOpenDocumentsAsRecent() const;
    /// Tells the user what a check for updates found.
    void showUpdateOutcome(const Updater::CheckOutcome& outcome);

    const QSize defaultWindowSize_;
    FeedUpdater feedUpdater_;
    platform::Connection updateOutcomes_;
    RemoteMessageViewModel remoteMessageViewModel_;
    platform::Connection updateRequests_;
    AppWindows appWindows_;
    std::vector<DocumentWindow*> windows_;
    PatternBrowserSession::Request browserRequest_;
};

}  // namespace penloom
