#pragma once

#include "OrvaneCore/utilities/ToastViewModel.h"
#include "Penloom/remote/RemoteMessageSelection.h"

namespace penloom {

/// The toast that announces release `version`; a tap runs `onTapAction`.
[[nodiscard]] orvane::ToastViewModel newAppVersionToast(const std::string& version, std::function<void()> onTapAction);

/// The toast that announces a newer release of the running channel (or `release`): none when there is none, or when
/// the user has been told about that version before. It names the release's minimum system version when the running
/// system is older.
[[nodiscard]] std::optional<orvane::ToastViewModel>
newAppVersionToast(const RemoteConfig& config, const RemoteLocalData& local, std::function<void()> onTapAction,
                   const DisplayedRemoteData& displayed = {}, const std::optional<ReleaseInfo>& release = std::nullopt);

}  // namespace penloom
