/*
 * Ties one document's session, dialogs, exports and view to a window, and makes sure that closing
 * it passes through one decision. Menu commands act on the session or the exports, or are emitted
 * as signals for the owner to carry out. Closing runs from `requestClose` through the questions to
 * `finishClose`, which calls `close()`; a close from elsewhere enters at `closeEvent` and is sent
 * the same way if something could be lost. `closeState_` tells these steps apart, and `onClosed_`
 * holds the callback in the meantime.
 */
#include "Penloom/app/window/DocumentWindow.h"

#include "Penloom/app/commands/AppCommands.h"
#include "Penloom/app/commands/ExportCommands.h"
#include "Penloom/app/commands/UndoCommands.h"
#include "Penloom/canvas/navigation/ZoomCommands.h"
#include "Penloom/export/writers/DocumentThumbnail.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/inspector/InspectorPanel.h"
#include "Penloom/remote/FeatureToggleManager.h"
#include "Penloom/sending/InkrelaySendSheet.h"
#include "Penloom/widgets/MenuCommand.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace penloom {

// The members are built in the order of their declaration, each from earlier ones. The dialogs
// come before the session, so their lambda may read `session_` only when called later.
// `sessionConnection_` is declared last and so goes first, before the session it listens to.
DocumentWindow::DocumentWindow(std::shared_ptr<PenloomDocument> document, std::optional<std::filesystem::path> path,
                               orvane::AppUpdateService* updateService)
    : dialogs_(*this, [this] { return session_.path(); }),
      session_(document, std::move(path), dialogs_, DocumentThumbnail::pdfData),
      exportActions_(
          document, [this] { return session_.displayName(); }, dialogs_),
      view_(new PenloomDocumentView(session_, exportActions_)),
      sessionConnection_(session_.changed.connect([this] { updateTitle(); })) {
    setCentralWidget(view_);
    view_->addInspector(new InspectorPanel(session_.editor(), session_.selection()));
    buildMenus(updateService);
    updateTitle();
}

DocumentWindow::~DocumentWindow() {
    // Left to the base class, the view would be deleted as a child only after `session_` and
    // `exportActions_` were gone.
    delete view_;  // before the members that it refers to
}

bool DocumentWindow::canCloseAtOnce() const {
    return !session_.isModified() && !session_.isSaving() && !exportActions_.isBusy();
}

void DocumentWindow::requestClose(std::function<void()> onClosed) {
    // The user is about to be asked something, or already is, so the window has to be in sight.
    if (!canCloseAtOnce() || dialogs_.isShowingDialog())
        bringToFront();
    // Another dialog is open and no close is under way: the request is dropped together with its
    // callback.
    if (closeState_ == CloseState::open && dialogs_.isShowingDialog())
        return;
    // A request made while the questions are open replaces the callback; one without a callback
    // leaves the earlier one in place.
    if (onClosed)
        onClosed_ = std::move(onClosed);
    if (closeState_ != CloseState::open)
        return;

    // Set before asking, so that `finishClose` has the last word on the state even if the answer
    // comes within the call.
    closeState_ = CloseState::confirming;
    session_.confirmClose([this](bool isConfirmed) {
        // Checked once the answer is in, as an export may have ended during the question. If the
        // user then keeps the export running, `finishClose(false)` leaves the window open.
        if (isConfirmed && exportActions_.isBusy())
            dialogs_.askToStopExport(session_.displayName(), [this](bool stops) { finishClose(stops); });
        else
            finishClose(isConfirmed);
    });
}

void DocumentWindow::bringToFront() {
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
}

void DocumentWindow::closeEvent(QCloseEvent* event) {
    // After a confirmed close the session may still be modified, because the user agreed to lose
    // the changes. The state therefore has to count before `canCloseAtOnce`, or the question would
    // come again.
    if (closeState_ != CloseState::confirmed && !canCloseAtOnce()) {
        event->ignore();
        // Not from inside this event, in which the window cannot be closed again.
        QMetaObject::invokeMethod(
            this, [this] { requestClose(); }, Qt::QueuedConnection);
        return;
    }
    closeState_ = CloseState::confirmed;
    Q_EMIT closed();
}

void DocumentWindow::buildMenus(orvane::AppUpdateService* updateService) {
    QMenu& file = *menuBar()->addMenu(localizedText("Menu.File.title"));
    addCommand(file, "Menu.File.new", {Qt::CTRL | Qt::Key_N}, [this] { Q_EMIT newRequested(); });
    addCommand(file, "Menu.File.open", {Qt::CTRL | Qt::Key_O}, [this] { Q_EMIT openRequested(); });
    addCommand(file, "Pattern.Browser.menuItem", {}, [this] { Q_EMIT browsePatternsRequested(); });
    file.addSeparator();
    addCommand(file, "Menu.File.save", {Qt::CTRL | Qt::Key_S}, [this] { session_.save(); });
    addCommand(file, "Menu.File.saveAs", {Qt::CTRL | Qt::SHIFT | Qt::Key_S}, [this] { session_.saveAs(); });
    file.addSeparator();
    // Export, print and sending to the plot server.
    new ExportCommands(file, *menuBar(), exportActions_, [this] { showSendSheet(); });
    file.addSeparator();
    // Goes through `requestClose`, so that the questions are asked without a close event that must
    // first be refused.
    addCommand(file, "Menu.File.close", {Qt::CTRL | Qt::Key_W}, [this] { requestClose(); });
    addCommand(file, "Menu.File.quit", {Qt::CTRL | Qt::Key_Q}, [this] { Q_EMIT quitRequested(); });

    QMenu& edit = *menuBar()->addMenu(localizedText("Menu.Edit.title"));
    new UndoCommands(edit, session_.undoManager(), session_.editor());
    // The settings group: the settings windows, then the update check below them.
    edit.addSeparator();
    addCommand(edit, "Menu.Edit.settings", {QKeySequence(Qt::CTRL | Qt::Key_Comma)}, [this] {
        Q_EMIT settingsRequested();
    }).setMenuRole(QAction::PreferencesRole);
    // The pointer may be null, and the menu then ends with the settings.
    if (updateService)
        AppCommands::addAppUpdateCommands(edit, *updateService);

    addZoomCommands(*menuBar()->addMenu(localizedText("Menu.View.title")), view_->canvas());

    QMenu& windowMenu = *menuBar()->addMenu(localizedText("Menu.Window.title"));
    AppCommands::addWelcomeCommands(windowMenu, [this] { Q_EMIT welcomeRequested(); });

    QMenu& help = *menuBar()->addMenu(localizedText("Menu.Help.title"));
    AppCommands::addHelpCommands(
        help, FeatureToggleManager::shared(), [this] { Q_EMIT helpRequested(); },
        [this] { Q_EMIT feedbackRequested(); });
    help.addSeparator();
    AppCommands::addAboutCommands(help, [this] { Q_EMIT aboutRequested(); });
}

void DocumentWindow::showSendSheet() {
    // The sheet outlives this call and deletes itself on closing; the upload starts only when it
    // calls back with the chosen options.
    auto* sheet = new InkrelaySendSheet(
        session_.document(), AppSettings::inkrelayHostname(), AppSettings::inkrelayAPIKey().value_or(""),
        AppSettings::exportResolutionMM(),
        [this](const InkrelayJobOptions& overrides) { exportActions_.performUploadToInkrelay(overrides); }, this);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->open();
}

// A document named "a[*]b" gets the title "a[*][*]b[*]": the doubled mark is shown as plain text,
// and only the last one follows the modified state.
void DocumentWindow::updateTitle() {
    // "[*]" is where the modified mark goes; doubled, it stands for itself. Each edit of a drag changes the session,
    // and the toolkit tells the window system of a modified mark again even when it stays.
    setWindowTitle(orvane::toQt(session_.displayName()).replace("[*]", "[*][*]") + "[*]");
    if (isWindowModified() != session_.isModified())
        setWindowModified(session_.isModified());
}

void DocumentWindow::finishClose(bool isConfirmed) {
    // Taken out first, so that a refused close forgets the callback and a later close does not run
    // it. The local copy also spares a look at the members after `close()`, whose `closed` signal
    // tells the owner to delete the window.
    const auto onClosed = std::exchange(onClosed_, nullptr);
    // Has to be set before `close()`, as `closeEvent` reads it during that call.
    closeState_ = isConfirmed ? CloseState::confirmed : CloseState::open;
    if (isConfirmed && close() && onClosed)
        onClosed();
}

}  // namespace penloom
