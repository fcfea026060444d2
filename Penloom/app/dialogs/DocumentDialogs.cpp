/*
 * Puts a document window's questions to the user and passes the answers to callbacks. The methods
 * open their dialogs without blocking, so a caller must continue in its callback and not after the
 * call. Folders come from the document's path or from the last export.
 */
#include "Penloom/app/dialogs/DocumentDialogs.h"

#include "Penloom/app/dialogs/Alerts.h"
#include "Penloom/app/dialogs/PackageDialog.h"
#include "Penloom/app/printing/PrintExporter.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

namespace penloom {
namespace fs = std::filesystem;
using orvane::toQt;

void DocumentDialogs::chooseSaveLocation(const std::string& proposedName, SaveRefusalCheck refusal,
                                         std::function<void(const std::optional<fs::path>&)> answer) {
    PackageDialog::askToSave(&window_, documentFolder() / proposedName, std::move(refusal), std::move(answer));
}

void DocumentDialogs::askToSaveChanges(const std::string& displayName, std::function<void(SaveChoice)> answer) {
    QMessageBox& alert =
        makeAlert(&window_, QMessageBox::Warning, localizedFormat("Document.Close.question%@", displayName),
                  localizedString("Document.Close.detail"));
    alert.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    alert.setDefaultButton(QMessageBox::Save);
    // With standard buttons the result is the button's own value. A result other than Save or
    // Discard counts as cancel, so dismissing the alert never discards changes.
    QObject::connect(&alert, &QDialog::finished, &window_, [answer = std::move(answer)](int button) {
        if (button == QMessageBox::Save)
            answer(SaveChoice::save);
        else
            answer(button == QMessageBox::Discard ? SaveChoice::discard : SaveChoice::cancel);
    });
    alert.open();
}

void DocumentDialogs::askToOverwriteChangedPackage(const std::string& displayName, std::function<void(bool)> answer) {
    QMessageBox& alert =
        makeAlert(&window_, QMessageBox::Warning, localizedFormat("Document.Overwrite.question%@", displayName),
                  localizedString("Document.Overwrite.detail"));
    const QPushButton* overwrite =
        alert.addButton(localizedText("Document.Overwrite.button"), QMessageBox::DestructiveRole);
    // Cancel is the default, so pressing Enter by habit does not overwrite the package.
    alert.setDefaultButton(alert.addButton(QMessageBox::Cancel));
    // The result number does not identify a button added with custom text, so the clicked button
    // is compared instead. The alert is still alive here, as deletion on close waits for the event
    // loop.
    QObject::connect(&alert, &QDialog::finished, &window_,
                     [&alert, overwrite, answer = std::move(answer)] { answer(alert.clickedButton() == overwrite); });
    alert.open();
}

void DocumentDialogs::chooseExportFile(ExportFileType type, const std::string& proposedName,
                                       std::function<void(const fs::path&)> chosen) {
    // A case name of "svg" gives the suffix "svg", the format "SVG" for the texts and the file
    // filter "(*.svg)".
    const QString suffix = toQt(platform::caseName(type));
    const std::string format = suffix.toUpper().toStdString();
    auto* dialog =
        new QFileDialog(&window_, localizedText("Export.dialogTitle%@", format), toQt(exportFolder().string()),
                        localizedText("Export.typeName%@", format) + " (*." + suffix + ")");
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without an extension gets this one: "rose" becomes "rose.svg" for an SVG
    // export.
    dialog->setDefaultSuffix(suffix);
    dialog->selectFile(toQt(proposedName));
    // Cancelling leaves the remembered folder alone and never calls `chosen`. The lambda uses this
    // object, which must therefore still exist when the dialog is accepted.
    QObject::connect(dialog, &QDialog::accepted, &window_, [this, dialog, chosen = std::move(chosen)] {
        const fs::path path = dialog->selectedFiles().value(0).toStdString();
        exportFolder_ = path.parent_path();
        chosen(path);
    });
    dialog->open();
}

void DocumentDialogs::choosePrinter(std::shared_ptr<const ExportSnapshot> snapshot, const std::string& jobName,
                                    std::function<void(PrintJob)> chosen) {
    const PrintExporter exporter(std::move(snapshot));
    // Shared because the dialog uses the printer through a plain pointer, while the print job
    // needs it after the dialog has gone.
    const auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(toQt(jobName));
    if (printer->outputFormat() == QPrinter::PdfFormat)  // there is no printer
        printer->setOutputFileName(toQt((exportFolder() / (jobName + ".pdf")).string()));
    // Done before the dialog is created, so the user's choices there are applied on top of these
    // settings.
    exporter.configure(*printer);

    auto* dialog = new QPrintDialog(printer.get(), &window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    // The connection keeps the printer alive for as long as the dialog.
    QObject::connect(dialog, &QDialog::accepted, dialog, [exporter, printer, chosen = std::move(chosen)] {
        // Nothing is printed here. The callback receives a job holding its own exporter and a
        // share of the printer, and printing begins when that job is run.
        chosen([exporter, printer] { exporter.print(*printer); });
    });
    dialog->open();
}

void DocumentDialogs::showError(const std::string& summary, const std::string& reason) {
    showErrorAlert(&window_, summary, reason);
}

void DocumentDialogs::askToStopExport(const std::string& displayName, std::function<void(bool)> answer) {
    QMessageBox& alert =
        makeAlert(&window_, QMessageBox::Warning, localizedFormat("Export.Stop.question%@", displayName),
                  localizedString("Export.Stop.detail"));
    const QPushButton* stop = alert.addButton(localizedText("Export.Stop.button"), QMessageBox::DestructiveRole);
    alert.setDefaultButton(alert.addButton(QMessageBox::Cancel));
    // Any way of closing the alert other than the stop button answers false, so the export goes on
    // by default.
    QObject::connect(&alert, &QDialog::finished, &window_,
                     [&alert, stop, answer = std::move(answer)] { answer(alert.clickedButton() == stop); });
    alert.open();
}

bool DocumentDialogs::isShowingDialog() const {
    // Searches children at every depth. Visibility matters because a closed dialog remains a child
    // until it is deleted.
    return std::ranges::any_of(window_.findChildren<QDialog*>(), &QDialog::isVisible);
}

fs::path DocumentDialogs::documentFolder() const {
    // The path is asked for on each call, so a changed location counts at once. A document at
    // /work/rose yields /work; one without a path yields the default folder.
    const auto path = documentPath_();
    return path ? path->parent_path() : PackageDialog::defaultFolder();
}

}  // namespace penloom
