#include "Penloom/app/PenloomApp.h"

#include "Penloom/app/dialogs/Alerts.h"
#include "Penloom/app/dialogs/PackageDialog.h"
#include "Penloom/document/package/DocumentAssets.h"
#include "Penloom/document/package/DocumentPackage.h"
#include "Penloom/document/page/PageSettings.h"
#include "Penloom/document/session/PackagePaths.h"
#include "Penloom/foundation/Localization.h"

#include <QApplication>
#include <QScreen>
#include <QSessionManager>

namespace penloom {
namespace fs = std::filesystem;
namespace {

constexpr QSize kLandscapeWindowSize(1280, 720);
constexpr QSize kPortraitWindowSize(900, 875);

/// The layers' names, quoted, one after the other.
std::string layerNameList(const std::vector<LayerPtr>& layers) {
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
                                                                                         : kLandscapeWindowSize) {
    connect(qApp, &QGuiApplication::commitDataRequest, this, &PenloomApp::protectUnsavedWork, Qt::DirectConnection);
}

PenloomApp::~PenloomApp() {
    qDeleteAll(windows_);
}

void PenloomApp::launch(const std::vector<fs::path>& documents) {
    std::vector<std::pair<fs::path, std::string>> failures;
    for (const fs::path& path : documents) {
        try {
            showPackage(path);
        } catch (const std::exception& error) {
            failures.emplace_back(path, error.what());
        }
    }
    if (windows_.empty())
        newDocument();
    for (const auto& [path, reason] : failures)
        showOpenFailure(windows_.back(), path, reason);
}

void PenloomApp::browseForNewDocument() {
    // The application outlives every pick, so its request needs no weaker hold.
    browserRequest_ = PatternBrowserSession::shared().open([this](PatternKind kind, std::int64_t presetIndex) {
        newDocument(PenloomDocument::create(kind, presetIndex));
    });
    appWindows_.showPatternBrowser();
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

void PenloomApp::quit() {
    if (windows_.empty())
        return QApplication::quit();
    windows_.back()->requestClose([this] { quit(); });
}

void PenloomApp::showPackage(const fs::path& path) {
    const fs::path package = resolvedPackagePath(path);
    for (DocumentWindow* window : windows_)
        if (window->session().path() == package)
            return window->bringToFront();
    const std::optional<fs::path> restored = DocumentPackage::restorePreviousCopy(package);
    DocumentWindow& window = showDocument(PenloomDocument::open(package), package);
    const std::string name = package.filename().string();
    if (restored)
        makeAlert(&window, QMessageBox::Information, localizedFormat("Document.Restored.message%@", name),
                  localizedFormat("Document.Restored.detail%@", restored->filename().string()))
            .open();
    if (const auto missing = layersMissingTheirFile(window.session().document()->model()); !missing.empty())
        makeAlert(&window, QMessageBox::Warning, localizedFormat("Document.MissingFiles.message%@", name),
                  localizedFormat("Document.MissingFiles.detail%@", layerNameList(missing)))
            .open();
}

DocumentWindow& PenloomApp::showDocument(std::shared_ptr<PenloomDocument> document, std::optional<fs::path> path) {
    auto* window = new DocumentWindow(std::move(document), std::move(path));
    windows_.push_back(window);
    connect(window, &DocumentWindow::newRequested, this, [this] { newDocument(); });
    connect(window, &DocumentWindow::browsePatternsRequested, this, [this] { browseForNewDocument(); });
    connect(window, &DocumentWindow::openRequested, this, [this, window] { chooseDocument(window); });
    connect(window, &DocumentWindow::quitRequested, this, &PenloomApp::quit);
    connect(window, &DocumentWindow::helpRequested, this, [this] { appWindows_.showHelp(); });
    connect(window, &DocumentWindow::aboutRequested, this, [this] { appWindows_.showAbout(); });
    connect(window, &DocumentWindow::closed, this, [this, window] {
        std::erase(windows_, window);
        window->deleteLater();
    });
    window->view().showRemoteNotices(remoteMessageViewModel_);
    window->resize(defaultWindowSize_.boundedTo(window->screen()->availableSize()));
    window->show();
    return *window;
}

// Logging out would end the program without closing its windows.
void PenloomApp::protectUnsavedWork(QSessionManager& manager) {
    if (std::ranges::all_of(windows_, &DocumentWindow::canCloseAtOnce) || !manager.allowsInteraction())
        return;
    manager.cancel();
    quit();
}

}  // namespace penloom
