/*
 * Turns a document into SVG or PDF bytes on disk, a printed page or a plot server job. Exports and
 * prints pass through run(), which counts the work, hands it to a worker and posts the outcome to
 * the main queue. Printing goes through run() twice: first to compute the page, then for the job
 * the presenter hands back. Sends bypass run(), so isBusy() asks the sender separately.
 */
#include "Penloom/export/actions/ExportActions.h"

#include "Penloom/export/writers/PDFExporter.h"
#include "Penloom/export/writers/SVGExporter.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/Localization.h"
#include "platform/system/Files.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

namespace penloom {
using namespace platform;
namespace {

constexpr std::string_view kExportFailedKey = "Export.Error.export%@";
constexpr std::string_view kPrintFailedKey = "Export.Error.print%@";

std::string encode(const ExportSnapshot& snapshot, ExportFileType type) {
    return type == ExportFileType::svg ? SVGExporter::svgString(snapshot) : PDFExporter::pdfData(snapshot);
}

// Runs on the worker and turns an exception into text that can cross to the main queue. Work must
// throw types derived from std::exception.
std::optional<std::string> failureOf(const std::function<void()>& work) {
    try {
        work();
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

ExportActions::ExportActions(std::shared_ptr<const PenloomDocument> document, std::function<std::string()> displayName,
                             ExportPresenter& presenter)
    : document_(std::move(document)), displayName_(std::move(displayName)), presenter_(presenter) {}

void ExportActions::exportFile(ExportFileType type) {
    presenter_.chooseExportFile(type, documentBaseName().append(".").append(caseName(type)),
                                [this, type](const std::filesystem::path& path) { writeFile(type, path); });
}

void ExportActions::print() {
    // Shared because print() returns before the worker fills it and before the presenter reads it.
    // No lock is needed: choosePrinter is posted only after the work has finished.
    const auto snapshot = std::make_shared<ExportSnapshot>();
    const auto choosePrinter = [this, snapshot] {
        presenter_.choosePrinter(snapshot, documentBaseName(),
                                 [this](ExportPresenter::PrintJob job) { run(kPrintFailedKey, std::move(job)); });
    };
    run(
        kPrintFailedKey, [snapshot, compute = captureSnapshot()] { *snapshot = compute(); }, choosePrinter);
}

void ExportActions::performUploadToInkrelay(const std::optional<InkrelayJobOptions>& overrides) {
    inkrelaySender_.send(document_->model(), documentBaseName(), overrides);
}

std::string ExportActions::documentBaseName() const {
    const std::string name = displayName_();
    // "Map.v2.pen" gives "Map.v2"; with no dot, rfind returns npos and the whole name stays.
    return name.substr(0, name.rfind('.'));
}

std::function<ExportSnapshot()> ExportActions::captureSnapshot() const {
    // The captures are evaluated on the calling thread; only makeSnapshot() waits for the worker.
    return [inputs = ExportInputs::capture(document_->model()), resolution = AppSettings::exportResolutionMM(),
            lifetime = lifetime_] { return inputs.makeSnapshot(resolution, lifetime); };
}

void ExportActions::writeFile(ExportFileType type, const std::filesystem::path& path) {
    run(kExportFailedKey, [type, path, compute = captureSnapshot(), lifetime = lifetime_] {
        const std::string bytes = encode(compute(), type);
        // A cancelled snapshot may be incomplete, and writing it would replace a good file.
        if (!lifetime.isCancelled())
            writeFileAtomically(path, bytes);
    });
}

// `failureKey` is kept as a view until the work ends, so it must refer to static text.
void ExportActions::run(std::string_view failureKey, std::function<void()> work, std::function<void()> onSuccess) {
    const auto finish = [this, failureKey, onSuccess = std::move(onSuccess),
                         lifetime = lifetime_](const std::optional<std::string>& failure) {
        // Comes before any use of `this`, which may be gone by now; hence the token is captured by
        // value.
        if (lifetime.isCancelled())
            return;
        // Falls before onSuccess, so a print isn't counted while the user picks a printer.
        --runningCount_;
        changed.emit();
        if (failure)
            presenter_.showError(localizedFormat(failureKey, documentBaseName()), *failure);
        else if (onSuccess)
            onSuccess();
    };
    ++runningCount_;
    changed.emit();
    TaskPool::shared().submit(TaskPriority::userInitiated, lifetime_, [work = std::move(work), finish] {
        // failureOf() runs here on the worker, while the capture is built; only finish() runs on
        // the main queue.
        MainQueue::post([finish, failure = failureOf(work)] { finish(failure); });
    });
}

}  // namespace penloom
