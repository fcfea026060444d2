#pragma once

#include "Penloom/document/session/DocumentPresenter.h"
#include "Penloom/export/actions/ExportPresenter.h"

class QWidget;

namespace penloom {

/// The dialogs of one document window. They block that window alone and end with it.
class DocumentDialogs final : public DocumentPresenter, public ExportPresenter {
public:
    using DocumentPath = std::function<std::optional<std::filesystem::path>()>;

    /// `documentPath` tells where the document is stored, if anywhere.
    DocumentDialogs(QWidget& window, DocumentPath documentPath)
        : window_(window), documentPath_(std::move(documentPath)) {}

    void chooseSaveLocation(const std::string& proposedName, SaveRefusalCheck refusal,
                            std::function<void(const std::optional<std::filesystem::path>&)> answer) override;
    void askToSaveChanges(const std::string& displayName, std::function<void(SaveChoice)> answer) override;
    void askToOverwriteChangedPackage(const std::string& displayName, std::function<void(bool)> answer) override;
    void chooseExportFile(ExportFileType type, const std::string& proposedName,
                          std::function<void(const std::filesystem::path&)> chosen) override;
    void choosePrinter(std::shared_ptr<const ExportSnapshot> snapshot, const std::string& jobName,
                       std::function<void(PrintJob)> chosen) override;
    void showError(const std::string& summary, const std::string& reason) override;

    /// Asks whether to close although an export is still running.
    void askToStopExport(const std::string& displayName, std::function<void(bool)> answer);
    /// Whether a dialog over the window is waiting for the user.
    [[nodiscard]] bool isShowingDialog() const;

private:
    [[nodiscard]] std::filesystem::path documentFolder() const;
    [[nodiscard]] std::filesystem::path exportFolder() const { return exportFolder_.value_or(documentFolder()); }

    QWidget& window_;
    DocumentPath documentPath_;
    std::optional<std::filesystem::path> exportFolder_;  ///< Where the last export went.
};

}  // namespace penloom
