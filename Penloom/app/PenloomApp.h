#pragma once

#include "Penloom/app/AppWindows.h"
#include "Penloom/app/window/DocumentWindow.h"
#include "Penloom/browser/model/PatternBrowserSession.h"
#include "Penloom/remote/RemoteMessageViewModel.h"

class QSessionManager;

namespace penloom {

/// The running application: it owns the document windows and carries out the commands that are not about one of them.
class PenloomApp : public QObject {
public:
    PenloomApp();
    ~PenloomApp() override;

    /// Opens the documents, or an untitled one when there are none or none can be read.
    void launch(const std::vector<std::filesystem::path>& documents);

    /// Shows a new untitled document.
    DocumentWindow& newDocument(std::shared_ptr<PenloomDocument> document = PenloomDocument::create());
    /// Shows a package, in the window that already has it if there is one. A failure is told over `parent`.
    void openDocument(const std::filesystem::path& path, QWidget* parent);
    /// Asks for a package and opens it.
    void chooseDocument(QWidget* parent);
    /// Closes the documents one by one and ends the program, unless the user keeps one open.
    void quit();

    /// The open document windows, oldest first.
    [[nodiscard]] const std::vector<DocumentWindow*>& windows() const noexcept { return windows_; }
    /// The help, about and acknowledgments windows.
    [[nodiscard]] AppWindows& appWindows() noexcept { return appWindows_; }
    /// The maker's remote messages and release notices, shown in every document window.
    [[nodiscard]] RemoteMessageViewModel& remoteMessageViewModel() noexcept { return remoteMessageViewModel_; }

private:
    /// Opens the pattern browser; a pick opens a new document with that preset.
    void browseForNewDocument();

    /// Throws `platform::Error`.
    void showPackage(const std::filesystem::path& path);
    DocumentWindow& showDocument(std::shared_ptr<PenloomDocument> document, std::optional<std::filesystem::path> path);
    void protectUnsavedWork(QSessionManager& manager);

    const QSize defaultWindowSize_;
    RemoteMessageViewModel remoteMessageViewModel_;
    AppWindows appWindows_;
    std::vector<DocumentWindow*> windows_;
    PatternBrowserSession::Request browserRequest_;
};

}  // namespace penloom
