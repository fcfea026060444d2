#pragma once

#include "Penloom/document/model/PenloomDocumentModel.h"
#include "Penloom/export/plotserver/api/InkrelayJobOptions.h"
#include "platform/base/ClosedRange.h"
#include "platform/system/CancellationToken.h"
#include "platform/system/Signal.h"

namespace penloom {

/// The state of the send sheet: the server's job defaults, loaded for the user to edit. Destroying it drops a running
/// load. Main thread only.
class InkrelaySendModel {
public:
    enum class LoadState { loading, loaded, failed };

    /// What the user can enter; a server default outside these stays as it is.
    static constexpr platform::ClosedRange<std::int64_t> kSpeedRange{1, 110};
    static constexpr platform::ClosedRange<std::int64_t> kAccelerationRange{1, 100};

    /// Emitted when a load has started or ended.
    platform::Signal<> changed;

    /// `exportResolutionMM` becomes the job's optimisation tolerance.
    InkrelaySendModel(std::string hostname, std::string apiKey, double exportResolutionMM);
    InkrelaySendModel(const InkrelaySendModel&) = delete;
    InkrelaySendModel& operator=(const InkrelaySendModel&) = delete;
    ~InkrelaySendModel() { loadTask_.cancel(); }

    /// Asks for the defaults, in place of any running load. An answer also replaces the user's saved speed defaults.
    void loadSettings();
    /// Drops a running load: its answer changes neither this state nor the user's settings.
    void cancelLoad() { loadTask_.cancel(); }

    /// A job can be sent only once this is `loaded`.
    [[nodiscard]] LoadState loadState() const noexcept { return loadState_; }
    /// What to show while the state is `failed`.
    [[nodiscard]] const std::string& failureMessage() const noexcept { return failureMessage_; }
    /// The options to edit and send.
    [[nodiscard]] InkrelayJobOptions& overrides() noexcept { return overrides_; }

    /// Whether an automatic start would plot a calibration figure.
    [[nodiscard]] bool showsCalibrationWarning(const PenloomDocumentModel& document) const;
    /// The address of the server's web page; none for an unusable hostname.
    [[nodiscard]] std::optional<std::string> browserURL() const;

private:
    void setLoadState(LoadState state);

    std::string hostname_;
    std::string apiKey_;
    double exportResolutionMM_;
    LoadState loadState_ = LoadState::loading;
    std::string failureMessage_;
    InkrelayJobOptions overrides_;
    platform::CancellationToken loadTask_;
};

}  // namespace penloom
