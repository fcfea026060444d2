/*
 * Takes a document through two background stages, first reading the key and then uploading, and
 * reports the outcome as a toast. `send` gathers the document's inputs, the hostname and the
 * resolution before the first stage, so a wait for the keyring does not change what is sent.
 * `runningCount_` rises in `start` and falls in `finish`, which both outcomes go through, so
 * `isSending` is still false while the key is being read.
 */
#include "Penloom/export/plotserver/send/InkrelaySender.h"

#include "OrvaneCore/utilities/Strings.h"
#include "Penloom/export/plotserver/InkrelayErrorMessages.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/Localization.h"
#include "platform/system/BackgroundWork.h"

#include <fmt/core.h>

namespace penloom {
using namespace orvane;
namespace {

constexpr std::uint64_t kSuccessToastMilliseconds = 5000;
constexpr std::uint64_t kFailureToastMilliseconds = 6000;

}  // namespace

void InkrelaySender::send(const PenloomDocumentModel& model, const std::string& baseName,
                          const std::optional<InkrelayJobOptions>& overrides) {
    const auto hostname = trimmedNonEmpty(AppSettings::inkrelayHostname());
    // Neither signal is emitted on this path, so listeners do not learn that nothing was sent.
    if (!hostname)
        return;
    const InkrelayUpload upload{*hostname, baseName, ExportInputs::capture(model), AppSettings::exportResolutionMM(),
                                overrides};
    // A locked keyring blocks until the user has answered its prompt.
    const auto readKey = [] { return trimmedNonEmpty(AppSettings::inkrelayAPIKey().value_or("")); };
    // No key is sent when none is stored, for a server that needs none.
    platform::runInBackground(lifetime_, readKey, [this, upload](const std::optional<std::string>& apiKey) {
        start(upload, apiKey.value_or(""));
    });
}

void InkrelaySender::start(const InkrelayUpload& upload, const std::string& apiKey) {
    // Counted before `started` is emitted, so that a listener asking `isSending` already gets
    // true.
    ++runningCount_;
    // The work holds copies of the upload, key, client and token instead of `this`, because the
    // sender may be destroyed while a worker is still busy. The two callbacks do use `this`.
    platform::runInBackground(
        lifetime_,
        [upload, apiKey, client = client_, lifetime = lifetime_] { return upload.perform(client, apiKey, lifetime); },
        [this, baseName = upload.baseName](const DTO::InkrelayJob& job) { succeed(job, baseName); },
        [this, hostname = upload.hostname](const std::exception& error) { fail(error, hostname); });
    started.emit();
}

void InkrelaySender::succeed(const DTO::InkrelayJob& job, const std::string& baseName) {
    AppLoggingService::shared().info(fmt::format("Inkrelay: queued job '{}' ({})", job.jobId, job.status),
                                     LoggingCategory::networking());
    finish({.id = "inkrelay-success-" + job.jobId,
            .style = ToastViewModel::ToastStyle::success,
            .message = localizedFormat("Inspector.Document.inkrelaySendSuccessFormat%@", baseName),
            .onTapAction = {},
            .autoDismissInMilliseconds = kSuccessToastMilliseconds});
}

void InkrelaySender::fail(const std::exception& error, const std::string& hostname) {
    AppLoggingService::shared().error(fmt::format("Inkrelay send failed: {}", error.what()),
                                      LoggingCategory::networking());
    // A failure has no job ID to build on, so a random UUID keeps the toasts of two failures
    // apart.
    finish({.id = "inkrelay-failure-" + platform::Uuid::random().toString(),
            .style = ToastViewModel::ToastStyle::error,
            .message = sendErrorMessage(error, hostname),
            .onTapAction = {},
            // The user must look at the server before sending again, however long they were away.
            .autoDismissInMilliseconds =
                jobMayHaveArrived(error) ? ToastViewModel::kUntilDismissed : kFailureToastMilliseconds});
}

void InkrelaySender::finish(const ToastViewModel& toast) {
    // Lowered before the signal, so that a listener sees the new state. With two sends running,
    // the first to end takes the count from 2 to 1 and `isSending` stays true.
    --runningCount_;
    finished.emit(toast);
}

}  // namespace penloom
