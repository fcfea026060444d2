#pragma once

#include "Penloom/remote/RemoteConfigCache.h"

#include <map>
#include <string>

namespace penloom {

/// The current value of each remote feature toggle that the program uses. Main thread only.
class FeatureToggleManager {
public:
    static constexpr std::string_view kFeedback = "feedback";  ///< Whether the help menu offers feedback.

    /// The one instance, filled from the cached configuration on first access.
    [[nodiscard]] static FeatureToggleManager& shared();

    /// Fills the toggles from the cache; a missing or unusable cache leaves "feedback" on.
    explicit FeatureToggleManager(const RemoteConfigCache& cache, const RemoteLocalData& local);

    /// Sets the toggles anew from a configuration, after every retrieval.
    void updateToggles(const RemoteConfig& config, const RemoteLocalData& local);

    /// A toggle's value; one that was never set is on.
    [[nodiscard]] bool isEnabled(std::string_view name) const;
    [[nodiscard]] const std::map<std::string, bool>& toggleValues() const noexcept { return toggleValues_; }

private:
    std::map<std::string, bool> toggleValues_;
};

}  // namespace penloom
