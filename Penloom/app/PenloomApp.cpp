/*
 * Opens documents, keeps the list of their windows and answers what those windows, the updater and
 * the session manager ask for. Every document window is made in `showDocument`, which connects its
 * signals to this object and drops it from the list when it closes. Opening from disk passes
 * through `showPackage`, whose exceptions the callers turn into alerts. Quitting closes the
 * windows one by one, and the outcome of an update check is shown according to who started it.
 */
#include "Penloom/app/PenloomApp.h"

#include "Penloom/app/dialogs/Alerts.h"
#include "Penloom/app/dialogs/PackageDialog.h"
#include "Penloom/app/model/WelcomeAppDelegate.h"
#include "Penloom/document/package/DocumentAssets.h"
#include "Penloom/document/package/DocumentPackage.h"
#include "Penloom/document/page/PageSettings.h"
#include "Penloom/document/session/PackagePaths.h"
#include "Penloom/foundation/BundleInfo.h"
#include "Penloom/foundation/Localization.h"

#include "platform/system/UserDefaults.h"

#include <QApplication>
#include <QScreen>
#include <QSessionManager>

namespace penloom {
namespace fs = std::filesystem;
namespace {

// Starting sizes only; `showDocument` cuts them down to what the screen has free.
constexpr QSize kLandscapeWindowSize(1280, 720);
constexpr QSize kPortraitWindowSize(900, 875);

/// The layers' names, quoted, one after the other.
std::string layerNameList(const std::vector<LayerPtr>& layers) {
    // Layers named Sky and Ground give “Sky”, “Ground”; no layers give an empty text.
    std::string list;
    for (const LayerPtr& layer : layers)
        list += (list.empty() ? "“" : ", “") + layer->name() + "”";
    return list;
}

void showOpenFailure(QWidget* parent, const fs::path& path, const std::string& reason) {
    showErrorAlert(parent, localizedFormat("Document.Error.open%@", resolvedPackagePath(path).filename().string()),
                   reason);
}

}  // namespace

PenloomApp::PenloomApp()
    : defaultWindowSize_(PageSettings::defaultOrientation() == PageOrientation::portrait ? kPortraitWindowSize
                                                                                         : kLandscapeWindowSize),
      feedUpdater_(platform::UserDefaults::standard()) {
    updateOutcomes_ = feedUpdater_.feedUpdaterController().updater().checkFinished.connect(
        [this](const Updater::CheckOutcome& outcome) { showUpdateOutcome(outcome); });
    // A tap on the new-version notice asks the updater for a check that the user sees.
    updateRequests_ = remoteMessageViewModel_.updateApp.connect([] { FeedUpdater::updateAppRequests().emit(); });
    // Direct, because the handler must answer through the session manager while the signal is
    // being emitted; a queued call would come too late to cancel.
    connect(qApp, &QGuiApplication::commitDataRequest, this, &PenloomApp::protectUnsavedWork, Qt::DirectConnection);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            noteOpenDocumentsAsRecent();
    });
    connect(qApp, &QCoreApplication::aboutToQuit, this, &PenloomApp::noteOpenDocumentsAsRecent);
    PatternBrowserSession::shared().setWindowPresenter([this] { appWindows_.showPatternBrowser(); });
}

PenloomApp::~PenloomApp() {
    // The presenter set in the constructor captures this object, so it is taken back before the
    // members go.
    PatternBrowserSession::shared().setWindowPresenter(nullptr);
    qDeleteAll(windows_);
}

void PenloomApp::launch(const std::vector<fs::path>& documents) {
    switch (WelcomeAppDelegate::launchAction(!documents.empty())) {
    case WelcomeAppDelegate::LaunchAction::showWelcome:
        showWelcome();
        return;
    case WelcomeAppDelegate::LaunchAction::openUntitled:
        newDocument();
        return;
    case WelcomeAppDelegate::LaunchAction::openDocuments:
        break;
    }
    // Failures are collected first, so one bad document does not keep the others from opening, and
    // the alerts can belong to a window.
    std::vector<std::pair<fs::path, std::string>> failures;
    for (const fs::path& path : documents) {
        try {
            showPackage(path);
        } catch (const std::exception& error) {
            failures.emplace_back(path, error.what());
        }
    }
    // When every document failed, an untitled one takes their place, which also gives
    // `windows_.back()` below a window to return.
    if (windows_.empty())
        newDocument();
    for (const auto& [path, reason] : failures)
        showOpenFailure(windows_.back(), path, reason);
}

void PenloomApp::browseForNewDocument() {
    // The application outlives every pick, so its request needs no weaker hold.
    browserRequest_ = PatternBrowserSession::shared().openWindow([this](PatternKind kind, std::int64_t presetIndex) {
        newDocument(PenloomDocument::create(kind, presetIndex));
    });
}

WelcomeWindow& PenloomApp::showWelcome() {
    WelcomeActions::Host host;
    host.createDocument = [this](const std::optional<PresetPick>& preset) {
        newDocument(preset ? PenloomDocument::create(preset->kind, preset->presetIndex) : PenloomDocument::create());
    };
    // This host is made before the window it serves, so the alert's parent is looked up when a
    // failure comes instead of being captured here.
    host.showFailure = [this](const std::exception& error) {
        // Waits for the user: the welcome window may close right after.
        makeAlert(appWindows_.welcome(), QMessageBox::Critical, localizedString("Welcome.Error.newDocument"),
                  error.what())
            .exec();
    };
    // The welcome window closes after an opening, so a failure is told on its own.
    host.openDocument = [this](const fs::path& path) { openDocument(path, nullptr); };
    return appWindows_.showWelcome(host);
}

DocumentWindow& PenloomApp::newDocument(std::shared_ptr<PenloomDocument> document) {
    return showDocument(std::move(document), std::nullopt);
}

void PenloomApp::openDocument(const fs::path& path, QWidget* parent) {
    try {
        showPackage(path);
    } catch (const std::exception& error) {
        showOpenFailure(parent, path, error.what());
    }
}

void PenloomApp::chooseDocument(QWidget* parent) {
    PackageDialog::askToOpen(parent, [this, parent](const std::optional<fs::path>& path) {
        if (path)
            openDocument(*path, parent);
    });
}

// Closes the last window in the list and hands itself on as the step to run afterwards. With two
// windows, the third call finds the list empty and ends the program. This relies on `closed`
// having removed the window before that step runs; otherwise the same window would be asked again.
void PenloomApp::quit() {
    if (windows_.empty())
        return QApplication::quit();
    windows_.back()->requestClose([this] { quit(); });
}

void PenloomApp::showPackage(const fs::path& path) {
    // The resolved path is both compared with the open windows and given to the new one, so two
    // paths that resolve alike share one window.
    const fs::path package = resolvedPackagePath(path);
    for (DocumentWindow* window : windows_)
        if (window->session().path() == package)
            return window->bringToFront();
    // Comes before the opening, so that the document is read from the package as this step leaves
    // it.
    const std::optional<fs::path> restored = DocumentPackage::restorePreviousCopy(package);
    // The document is read before `showDocument` is entered, so a failure to read it leaves no
    // window behind.
    DocumentWindow& window = showDocument(PenloomDocument::open(package), package);
    const std::string name = package.filename().string();
    if (restored)
        makeAlert(&window, QMessageBox::Information, localizedFormat("Document.Restored.message%@", name),
                  localizedFormat("Document.Restored.detail%@", restored->filename().string()))
            .open();
    // Like the alert above, this one is shown with `open()`, which does not wait; both may be up
    // at once, and `launch` goes on to its next document meanwhile.
    if (const auto missing = layersMissingTheirFile(window.session().document()->model()); !missing.empty())
        makeAlert(&window, QMessageBox::Warning, localizedFormat("Document.MissingFiles.message%@", name),
                  localizedFormat("Document.MissingFiles.detail%@", layerNameList(missing)))
            .open();
}

DocumentWindow& PenloomApp::showDocument(std::shared_ptr<PenloomDocument> document, std::optional<fs::path> path) {
    auto* window = new DocumentWindow(std::move(document), std::move(path), &feedUpdater_.feedUpdaterController().updater());
    // Appended, so `back()` is the newest window: the one `quit` closes first and `launch`
    // attaches its failure alerts to.
    windows_.push_back(window);
    connect(window, &DocumentWindow::newRequested, this, [this] { newDocument(); });
    connect(window, &DocumentWindow::browsePatternsRequested, this, [this] { browseForNewDocument(); });
    connect(window, &DocumentWindow::openRequested, this, [this, window] { chooseDocument(window); });
    connect(window, &DocumentWindow::quitRequested, this, &PenloomApp::quit);
    connect(window, &DocumentWindow::helpRequested, this, [this] { appWindows_.showHelp(); });
    connect(window, &DocumentWindow::aboutRequested, this, [this] { appWindows_.showAbout(); });
    connect(window, &DocumentWindow::welcomeRequested, this, [this] { showWelcome(); });
    connect(window, &DocumentWindow::settingsRequested, this,
            [this] { appWindows_.showSettings(feedUpdater_.feedUpdaterController().updater()); });
    connect(window, &DocumentWindow::feedbackRequested, this, [this] { appWindows_.showFeedback(); });
    // The window leaves the list at once, but is deleted only later because it is still emitting
    // this signal.
    connect(window, &DocumentWindow::closed, this, [this, window] {
        std::erase(windows_, window);
        window->deleteLater();
    });
    window->view().showRemoteNotices(remoteMessageViewModel_);
    // Each side is limited on its own: 1280 by 720 with 1024 by 768 available becomes 1024 by 720.
    window->resize(defaultWindowSize_.boundedTo(window->screen()->availableSize()));
    window->show();
    return *window;
}

void PenloomApp::noteOpenDocumentsAsRecent() const {
    std::vector<std::optional<fs::path>> paths;
    // A document without a path adds an empty entry, so there is one entry per window.
    for (DocumentWindow* window : windows_)
        paths.push_back(window->session().path());
    WelcomeAppDelegate::noteOpenDocumentsAsRecent(paths);
}

// Logging out would end the program without closing its windows.
void PenloomApp::protectUnsavedWork(QSessionManager& manager) {
    // With no windows `all_of` is true, and the log-out goes on. Leave to interact is requested
    // only if some window cannot close at once.
    if (std::ranges::all_of(windows_, &DocumentWindow::canCloseAtOnce) || !manager.allowsInteraction())
        return;
    // The log-out is called off first, as `quit` may have to wait for the user's answers; it is
    // not resumed here.
    manager.cancel();
    quit();
}

void PenloomApp::showUpdateOutcome(const Updater::CheckOutcome& outcome) {
    using Kind = Updater::CheckOutcome::Kind;
    // An automatic check speaks up only when there is something to get, and then by the new-version toast, which
    // interrupts nothing; a tap on it asks for the check that answers with an alert.
    if (!outcome.isUserInitiated) {
        // Other outcomes of an automatic check are dropped without a word, as is an update that
        // has no version to announce.
        if (outcome.kind == Kind::updateAvailable && !outcome.version.empty())
            remoteMessageViewModel_.announceVersion(outcome.version);
        return;
    }
    // May be null when no window of the program is active; the alert then has no parent.
    QWidget* parent = QApplication::activeWindow();
    switch (outcome.kind) {
    case Kind::upToDate:
        makeAlert(parent, QMessageBox::Information,
                  localizedFormat("Update.upToDate%@", BundleInfo::main().displayName()),
                  localizedFormat("Update.upToDateDetail%@", outcome.version))
            .open();
        break;
    case Kind::updateAvailable:
        // The address goes into the detail text only when the outcome has one.
        makeAlert(parent, QMessageBox::Information, localizedFormat("Update.available%@", outcome.version),
                  outcome.url.empty() ? localizedString("Update.availableDetail")
                                      : localizedFormat("Update.availableDetailAt%@", outcome.url))
            .open();
        break;
    case Kind::failed:
        showErrorAlert(parent, localizedString("Update.failed"), localizedString("Update.failedDetail"));
        break;
    }
}

}  // namespace penloom
