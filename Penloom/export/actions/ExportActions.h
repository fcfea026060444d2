#pragma once

#include "Penloom/document/PenloomDocument.h"
#include "Penloom/export/actions/ExportPresenter.h"
#include "Penloom/export/plotserver/send/InkrelaySender.h"

namespace penloom {

/// Exports, prints and sends one window's document. Each output is computed afresh, in the background, from the
/// document as it is when the work starts. Destroying the object abandons what is still running. Main thread only.
class ExportActions {
public:
    /// Emitted when work has started or ended.
    platform::Signal<> changed;

    /// `displayName` gives the document's current name.
    ExportActions(std::shared_ptr<const PenloomDocument> document, std::function<std::string()> displayName,
                  ExportPresenter& presenter);
    ExportActions(const ExportActions&) = delete;
    ExportActions& operator=(const ExportActions&) = delete;
    ~ExportActions() { lifetime_.cancel(); }

    /// Asks for a place and writes the file there; a failure leaves an older file untouched.
    void exportFile(ExportFileType type);
    /// Prepares the page, then asks for a printer.
    void print();
    /// Sends the document to the plot server; without `overrides`, with the server's defaults.
    void performUploadToInkrelay(const std::optional<InkrelayJobOptions>& overrides = std::nullopt);

    /// Tells of the sends and their outcomes.
    [[nodiscard]] const InkrelaySender& inkrelaySender() const noexcept { return inkrelaySender_; }
    /// Whether destroying the object would abandon an export, a print or a send.
    [[nodiscard]] bool isBusy() const noexcept { return isExporting() || inkrelaySender_.isSending(); }
    /// Whether a file is being exported or a page is being prepared or printed.
    [[nodiscard]] bool isExporting() const noexcept { return runningCount_ > 0; }
    /// The display name less its last suffix, for file and job names.
    [[nodiscard]] std::string documentBaseName() const;

private:
    /// The snapshot of the document as it is now, to be computed on a worker; incomplete once the object is gone.
    [[nodiscard]] std::function<ExportSnapshot()> captureSnapshot() const;
    void writeFile(ExportFileType type, const std::filesystem::path& path);
    /// Runs `work` on a worker, then `onSuccess` here, or else tells the user of the failure.
    void run(std::string_view failureKey, std::function<void()> work, std::function<void()> onSuccess = {});

    std::shared_ptr<const PenloomDocument> document_;
    std::function<std::string()> displayName_;
    ExportPresenter& presenter_;
    InkrelaySender inkrelaySender_;
    int runningCount_ = 0;
    platform::CancellationToken lifetime_;
};

}  // namespace penloom
