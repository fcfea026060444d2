/*
 * Fetches the server's settings on a worker and hands just the speeds to the user's settings.
 */
#include "Penloom/export/plotserver/settings/SpeedDefaultsRefresh.h"

#include "Penloom/export/plotserver/api/InkrelayAPIRouter.h"
#include "Penloom/export/plotserver/api/InkrelayServerSettings.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/remote/RemoteAPIClient.h"
#include "platform/system/BackgroundWork.h"

namespace penloom {

void refreshInkrelaySpeedDefaults(const std::string& hostname, const std::string& apiKey) {
    // With a token that is never cancelled, the request does not depend on its caller's lifetime,
    // so the work owns its route and creates its own client.
    platform::runInBackground(
        platform::CancellationToken::never(),
        [route = InkrelayAPIRouter::getSettings(hostname, apiKey)] {
            return RemoteAPIClient().request<DTO::InkrelayServerSettings>(route).speedDefaults();
        },
        &AppSettings::setInkrelaySpeedDefaults);
}

}  // namespace penloom
