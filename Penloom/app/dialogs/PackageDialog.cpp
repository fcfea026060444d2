/*
 * Runs the open and save dialogs that hand over a package as one item instead of walking into it.
 * Both entry points return at once, and the answer arrives when the dialog finishes. Confirming
 * through `accept` and entering a package in the list both lead to `choose`, which in save mode
 * applies the refusal check and the replace question. `finishWith` then stores the choice and
 * closes the dialog.
 */
#include "Penloom/app/dialogs/PackageDialog.h"

#include "Penloom/app/dialogs/Alerts.h"
#include "Penloom/document/session/PackagePaths.h"
#include "Penloom/document/session/RecentDocuments.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>

namespace penloom {
namespace fs = std::filesystem;
using orvane::toQt;

// The answer is given from `finished`, so it comes on every way of finishing. `choice_` is set in
// `finishWith` alone, so a cancelled dialog answers with none.
PackageDialog::PackageDialog(QWidget* parent, AcceptMode mode, const fs::path& folder, Answer answer)
    : QFileDialog(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    // `accept`, `directoryEntered` and the child widgets looked up below belong to Qt's own
    // dialog; a native one would bypass them.
    setOption(DontUseNativeDialog);
    setAcceptMode(mode);
    setDirectory(toQt(folder.string()));
    connect(this, &QFileDialog::directoryEntered, this, &PackageDialog::didEnter);
    connect(this, &QDialog::finished, this, [this, answer = std::move(answer)] { answer(choice_); });
}

void PackageDialog::askToOpen(QWidget* parent, Answer answer) {
    auto* dialog = new PackageDialog(parent, AcceptOpen, defaultFolder(), std::move(answer));
    dialog->setWindowTitle(localizedText("Document.Open.title"));
    dialog->setFileMode(ExistingFile);
    dialog->setNameFilter(localizedText("Document.typeName") + " (*.penloom document.json)");
    dialog->open();
}

void PackageDialog::askToSave(QWidget* parent, const fs::path& proposal, SaveRefusalCheck refusal, Answer answer) {
    auto* dialog = new PackageDialog(parent, AcceptSave, proposal.parent_path(), std::move(answer));
    dialog->refusal_ = std::move(refusal);
    dialog->setWindowTitle(localizedText("Document.Save.title"));
    dialog->setNameFilter(localizedText("Document.typeName") + " (*.penloom)");
    // Queued, so that the label is restored after the base class has handled the same change. A
    // direct call could run first and be overwritten. Both connections precede `selectFile`, so
    // the proposed name is covered too.
    connect(dialog->findChild<QLineEdit*>(), &QLineEdit::textChanged, dialog, &PackageDialog::restoreSaveLabel,
            Qt::QueuedConnection);
    connect(dialog, &QFileDialog::currentChanged, dialog, &PackageDialog::restoreSaveLabel, Qt::QueuedConnection);
    dialog->selectFile(toQt(proposal.filename().string()));
    dialog->open();
}

fs::path PackageDialog::defaultFolder() {
    std::vector<fs::path> folders;
    for (const fs::path& recent : RecentDocuments::paths())
        folders.push_back(recent.parent_path());
    folders.emplace_back(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
    // Recent folders may have been deleted or unmounted since. The `error_code` overload makes
    // such a folder count as unusable instead of throwing, and the search goes on to the next.
    for (const fs::path& folder : folders)
        if (std::error_code error; fs::is_directory(folder, error))
            return folder;
    return QDir::homePath().toStdString();
}

void PackageDialog::accept() {
    // `cleanPath` drops a trailing slash, so "/a/Art.penloom/" becomes "/a/Art.penloom" and
    // `filename()` in `choose` isn't empty.
    const QString selected = QDir::cleanPath(selectedFiles().value(0));
    const QFileInfo info(selected);
    const fs::path path = selected.toStdString();
    // Packages are folders, so this test must come before `isDir()`; otherwise the base class
    // would enter the package instead of choosing it.
    if (isPackage(path))
        choose(path);
    else if (info.isDir() || (acceptMode() == AcceptOpen && !info.exists()))
        QFileDialog::accept();  // enters the folder, or says that there is no such file
    else
        choose(acceptMode() == AcceptSave ? withPackageExtension(path) : path);
}

// A double click on a package enters it without asking `accept`.
void PackageDialog::didEnter(const QString& folder) {
    const fs::path path = folder.toStdString();
    if (!isPackage(path))
        return;
    // Steps back out to the parent, so that the dialog doesn't show the package's contents if
    // `choose` keeps it open after a refusal or a declined replacement.
    setDirectory(toQt(path.parent_path().string()));
    choose(path);
}

// The base class turns "Save" into "Open" whenever a folder is named.
void PackageDialog::restoreSaveLabel() {
    if (isPackage(selectedFiles().value(0).toStdString()))
        findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->setText(localizedText("Menu.File.save"));
}

void PackageDialog::choose(const fs::path& path) {
    if (acceptMode() == AcceptOpen)
        return finishWith(path);
    // A refused place is refused before the user is asked to replace what is there; the dialog stays for another name.
    if (const std::optional<SaveRefusal> refused = refusal_ ? refusal_(path) : std::nullopt)
        return showErrorAlert(this, refused->summary, refused->reason);
    if (std::error_code error; !fs::exists(path, error))
        return finishWith(path);

    QMessageBox& alert =
        makeAlert(this, QMessageBox::Warning, localizedFormat("Document.Replace.question%@", path.filename().string()),
                  localizedString("Document.Replace.detail"));
    const QPushButton* replace = alert.addButton(localizedText("Document.Replace.button"), QMessageBox::AcceptRole);
    alert.setDefaultButton(alert.addButton(QMessageBox::Cancel));
    // Any other way of closing the alert, Cancel and Escape included, leaves the file dialog open
    // for another name.
    connect(&alert, &QDialog::finished, this, [this, &alert, replace, path] {
        if (alert.clickedButton() == replace)
            finishWith(path);
    });
    alert.open();
}

void PackageDialog::finishWith(const fs::path& path) {
    // Must precede `done`, which emits `finished` and thereby reads `choice_`.
    choice_ = path;
    done(Accepted);
}

}  // namespace penloom
