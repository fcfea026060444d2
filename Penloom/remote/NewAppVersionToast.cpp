/*
 * Builds the toast that tells the user about a newer release. The first overload makes the plain
 * toast for a version. The second asks newerRelease for a candidate, drops one that was already
 * displayed, and starts from the plain toast. It swaps in a longer text and display time when the
 * running system is older than the release requires.
 */
#include "Penloom/remote/NewAppVersionToast.h"

#include "Penloom/foundation/Localization.h"
#include "platform/system/Bundle.h"

namespace penloom {
namespace {

constexpr std::uint64_t kToastMilliseconds = 6000;
constexpr std::uint64_t kLongerToastMilliseconds = 8000;  ///< The text names a system version as well.

}  // namespace

orvane::ToastViewModel newAppVersionToast(const std::string& version, std::function<void()> onTapAction) {
    // The version doubles as the toast's id, so toasts for the same release share one.
    return {.id = version,
            .style = orvane::ToastViewModel::ToastStyle::update,
            .message = localizedFormat("RemoteConfig.AppUpdate.newVersionToast%@%@", std::string(platform::Bundle::kName),
                                       version),
            .onTapAction = std::move(onTapAction),
            .autoDismissInMilliseconds = kToastMilliseconds};
}

std::optional<orvane::ToastViewModel> newAppVersionToast(const RemoteConfig& config, const RemoteLocalData& local,
                                                         std::function<void()> onTapAction,
                                                         const DisplayedRemoteData& displayed,
                                                         const std::optional<ReleaseInfo>& release) {
    const auto announced = newerRelease(config, local, release);
    if (!announced || displayed.newAppVersions.isDisplayed(announced->versionString))
        return std::nullopt;
    const std::string name(platform::Bundle::kName);
    orvane::ToastViewModel toast = newAppVersionToast(announced->versionString, std::move(onTapAction));
    const auto minimum = orvane::SemanticVersion::parse(announced->minimumSystemVersion);
    // The longer text needs both versions to be known. If the minimum does not parse or the system
    // version is absent, the plain toast stays; a system exactly at the minimum keeps it too.
    if (minimum && local.systemVersion && *local.systemVersion < *minimum) {
        // Only the message and the duration are replaced; id, style and tap action stay as the
        // first overload set them.
        toast.message = localizedFormat("RemoteConfig.AppUpdate.newVersionToast%@%@%@", name,
                                        announced->versionString, announced->minimumSystemVersion);
        toast.autoDismissInMilliseconds = kLongerToastMilliseconds;
    }
    return toast;
}

}  // namespace penloom
