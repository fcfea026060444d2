/*
 * Keeps the configuration on disk between downloads, with different failure rules for each
 * direction: loading throws to the caller, while storing turns a failure into a log entry and a
 * false result.
 */
#include "Penloom/remote/RemoteConfigCache.h"

#include "Penloom/foundation/AppLoggingService.h"
#include "platform/system/Directories.h"
#include "platform/system/Files.h"

namespace penloom {

RemoteConfigCache::RemoteConfigCache() : file_(platform::Directories::support() / kFileName) {}

RemoteConfig RemoteConfigCache::load() const {
    return RemoteConfig::decode(platform::readFile(file_, kMaxBytes));
}

bool RemoteConfigCache::store(const RemoteConfig& config) const {
    try {
        // The folder must exist before the write, as it may be missing on a first run. Encoding
        // also happens inside the try block, so its failure is reported like a failed write.
        platform::createDirectories(file_.parent_path());
        platform::writeFileAtomically(file_, config.encode());
        AppLoggingService::shared().debug("Cached remote config to " + file_.string() + ".",
                                          orvane::LoggingCategory::configuration());
        return true;
    } catch (const std::exception& error) {
        AppLoggingService::shared().warning("Failed to cache remote config to " + file_.string() + ": " + error.what() +
                                                ".",
                                            orvane::LoggingCategory::configuration());
        return false;
    }
}

}  // namespace penloom
