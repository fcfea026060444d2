#pragma once

#include "OrvaneCore/downloads/transfer/DownloadPlan.h"
#include "OrvaneCore/downloads/transfer/DownloadRun.h"
#include "OrvaneCore/downloads/transfer/SpeedMeter.h"
#include "platform/system/OpenFile.h"

namespace orvane {

/// Brings the body of one run into its partial file, saving a resume record after every chunk.
class DownloadTransfer {
public:
    /// Continues after the bytes that `continued` stands for, or starts from zero without it.
    DownloadTransfer(const DownloadRun& run, DownloadPlan plan, const std::optional<ResumeRecord>& continued);

    /// Blocks until the partial file holds the whole body and gives the name to store it under. Throws otherwise,
    /// also when the run is stopped.
    [[nodiscard]] std::string perform();

    /// The progress at this moment.
    [[nodiscard]] TaskProgress makeProgress();

private:
    /// What became of a request that did not fail.
    enum class Result { wholeBodyWritten, mustRestart };

    [[nodiscard]] Result fetch();
    [[nodiscard]] platform::HttpRequest makeRequest() const;
    /// Gives a result when the response's body is of no use.
    [[nodiscard]] std::optional<Result> receiveHead(const platform::HttpResponseHead& head);
    void accept(const platform::HttpResponseHead& head);
    [[nodiscard]] std::string filenameFrom(const platform::HttpResponseHead& head) const;
    void receiveChunk(std::string_view chunk);
    void discardPartial();
    void reportProgressIfDue();

    const DownloadRun& run_;
    const DownloadPlan plan_;
    ResumeRecord record_;  ///< Describes the partial file at all times.
    const platform::OpenFile file_;
    std::optional<std::string> filename_;     ///< Known once a response has been accepted.
    std::optional<std::int64_t> rangeTotal_;  ///< The size named by the accepted "Content-Range".
    SpeedMeter speed_;
    std::optional<platform::Clock::TimePoint> lastReport_;
};

}  // namespace orvane
