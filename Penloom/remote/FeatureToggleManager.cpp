/*
 * Keeps toggle values in a map that is filled from the cached configuration at construction and
 * overwritten by each later updateToggles().
 */
#include "Penloom/remote/FeatureToggleManager.h"

namespace penloom {

FeatureToggleManager& FeatureToggleManager::shared() {
    static FeatureToggleManager manager(RemoteConfigCache(), RemoteLocalData::current());
    return manager;
}

FeatureToggleManager::FeatureToggleManager(const RemoteConfigCache& cache, const RemoteLocalData& local) {
    try {
        updateToggles(cache.load(), local);
    } catch (const std::exception&) {  // no file yet, unreadable or undecodable: the default holds
        toggleValues_[std::string(kFeedback)] = true;
    }
}

void FeatureToggleManager::updateToggles(const RemoteConfig& config, const RemoteLocalData& local) {
    toggleValues_[std::string(kFeedback)] = config.featureToggleValue(kFeedback, local);
}

bool FeatureToggleManager::isEnabled(std::string_view name) const {
    const auto entry = toggleValues_.find(std::string(name));
    // Only "feedback" ever gets an entry, so any other name, a misspelt one included, reads as on.
    // Use find() here, as operator[] would insert a false entry.
    return entry == toggleValues_.end() || entry->second;
}

}  // namespace penloom
