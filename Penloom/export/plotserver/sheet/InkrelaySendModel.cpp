/*
 * Loads the server's job defaults for the send sheet and holds what the sheet reads: the load
 * state, the failure message and the editable options. `loadSettings` starts a load, whose
 * callbacks end in `loaded` or `failed`, and every state change goes through `setLoadState`, which
 * emits `changed`.
 */
#include "Penloom/export/plotserver/sheet/InkrelaySendModel.h"

#include "Penloom/export/plotserver/InkrelayErrorMessages.h"
#include "Penloom/export/plotserver/api/InkrelayAPIRouter.h"
#include "Penloom/export/plotserver/api/InkrelayServerSettings.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/remote/RemoteAPIClient.h"
#include "platform/system/BackgroundWork.h"

#include <algorithm>

namespace penloom {

InkrelaySendModel::InkrelaySendModel(std::string hostname, std::string apiKey, double exportResolutionMM)
    : hostname_(std::move(hostname)), apiKey_(std::move(apiKey)), exportResolutionMM_(exportResolutionMM) {}

void InkrelaySendModel::loadSettings() {
    loadTask_.cancel();
    // The running load keeps the cancelled token. The next one needs a fresh token, or it would
    // start out cancelled.
    loadTask_ = {};
    platform::runInBackground(
        loadTask_,
        [route = InkrelayAPIRouter::getSettings(hostname_, apiKey_), task = loadTask_] {
            return RemoteAPIClient().request<DTO::InkrelayServerSettings>(route, task);
        },
        [this](const DTO::InkrelayServerSettings& settings) {
            // Replaced before the state changes, because `setLoadState` notifies listeners that
            // may read the options at once. Loading again therefore discards the user's edits when
            // the answer arrives.
            overrides_ = settings.jobOptions(exportResolutionMM_);
            AppSettings::setInkrelaySpeedDefaults(settings.speedDefaults());
            setLoadState(LoadState::loaded);
        },
        [this](const std::exception& error) {
            failureMessage_ = connectionErrorMessage(error, hostname_);
            setLoadState(LoadState::failed);
        });
    setLoadState(LoadState::loading);
}

bool InkrelaySendModel::showsCalibrationWarning(const PenloomDocumentModel& document) const {
    // Hidden calibration layers do not count, and without an automatic start the layers are not
    // looked at.
    return overrides_.autoPlot && std::ranges::any_of(document.layers, [](const LayerPtr& layer) {
               return layer->isVisible() && layer->body().type() == LayerType::calibration;
           });
}

std::optional<std::string> InkrelaySendModel::browserURL() const {
    // `makeURL` serves here only as the test of the hostname; the text returned comes from
    // `makeURLString`.
    return InkrelayAPIRouter::makeURL(hostname_, "") ? InkrelayAPIRouter::makeURLString(hostname_, "") : std::nullopt;
}

void InkrelaySendModel::setLoadState(LoadState state) {
    loadState_ = state;
    changed.emit();
}

}  // namespace penloom
