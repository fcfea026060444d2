#pragma once

#include "Penloom/document/snapshot/ExportSnapshot.h"
#include "Penloom/export/actions/ExportFileType.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace penloom {

/// What exporting asks of the user. Each call returns at once; its callback runs later, or never when they cancel.
class ExportPresenter {
public:
    /// Sends the page to the chosen printer. Runs on a worker; throws `platform::Error`.
    using PrintJob = std::function<void()>;

    virtual ~ExportPresenter() = default;

    virtual void chooseExportFile(ExportFileType type, const std::string& proposedName,
                                  std::function<void(const std::filesystem::path&)> chosen) = 0;
    virtual void choosePrinter(std::shared_ptr<const ExportSnapshot> snapshot, const std::string& jobName,
                               std::function<void(PrintJob)> chosen) = 0;
    /// `summary` says what has failed and `reason` why.
    virtual void showError(const std::string& summary, const std::string& reason) = 0;
};

}  // namespace penloom
