#pragma once

#include "OrvaneCore/utilities/ToastViewModel.h"
#include "Penloom/export/plotserver/send/InkrelayUpload.h"
#include "Penloom/remote/RemoteAPIClient.h"
#include "platform/system/Signal.h"

namespace penloom {

/// Sends documents to the plot server of the user's settings, any number at once. Destroying it abandons what is still
/// running. Main thread only.
class InkrelaySender {
public:
    /// Emitted when a send has begun.
    platform::Signal<> started;
    /// Emitted with the outcome of every send that has begun.
    platform::Signal<const orvane::ToastViewModel&> finished;

    explicit InkrelaySender(RemoteAPIClient client = RemoteAPIClient()) : client_(std::move(client)) {}
    InkrelaySender(const InkrelaySender&) = delete;
    InkrelaySender& operator=(const InkrelaySender&) = delete;
    ~InkrelaySender() { lifetime_.cancel(); }

    /// Sends the document as it is now; without `overrides`, with the server's defaults. The send begins once the key
    /// has been read, and never when the hostname or the key is blank.
    void send(const PenloomDocumentModel& model, const std::string& baseName,
              const std::optional<InkrelayJobOptions>& overrides);

    /// Whether a send has begun and not yet finished.
    [[nodiscard]] bool isSending() const noexcept { return runningCount_ > 0; }

private:
    void start(const InkrelayUpload& upload, const std::string& apiKey);
    void succeed(const DTO::InkrelayJob& job, const std::string& baseName);
    void fail(const std::exception& error, const std::string& hostname);
    void finish(const orvane::ToastViewModel& toast);

    RemoteAPIClient client_;
    int runningCount_ = 0;
    platform::CancellationToken lifetime_;
};

}  // namespace penloom
