/*
 * Decides whether to download the remote configuration or to answer from what is already known.
 * `retrieve` asks `isUpdateDue` unless forced, then lets `fetch` download and decode. A success
 * moves the update date, rewrites the settings, replaces `newestDownload_`, runs the callback and
 * writes the cache, in that order; a failed download goes to `newestKnown`. The mutex guards
 * `newestDownload_` alone.
 */
#include "Penloom/remote/RemoteConfigRetrieval.h"

#include "Penloom/foundation/AppLoggingService.h"
#include "Penloom/remote/RemoteConfigError.h"
#include "Penloom/remote/RemoteSettings.h"
#include "platform/net/URLComponents.h"

namespace penloom {
namespace {

const orvane::LoggingCategory kCategory = orvane::LoggingCategory::configuration();

}  // namespace

RemoteConfigRetrieval::RemoteConfigRetrieval() : RemoteConfigRetrieval(Environment{}) {}

RemoteConfigRetrieval::RemoteConfigRetrieval(Environment environment) : environment_(std::move(environment)) {}

bool RemoteConfigRetrieval::isUpdateDue() const {
    const auto last = RemoteSettings::lastUpdateDate(*environment_.store);
    if (!last)
        return true;
    const double interval = RemoteSettings::checkIntervalHours(*environment_.store) * 3600.0;
    const double elapsed = std::chrono::duration<double>(environment_.now() - *last).count();
    // With an interval of 24 hours (86400 seconds), an elapsed time of 86399 is not due, 86400 is,
    // and so is -5.
    return elapsed < 0 || interval <= elapsed;
}

RemoteConfig RemoteConfigRetrieval::fetch(const platform::CancellationToken& cancellation) const {
    const std::string url = RemoteSettings::urlStringRemoteConfig(*environment_.store);
    const auto components = platform::URLComponents::parse(url);
    if (!components || !components->isHttp() || components->host.empty())
        throw RemoteConfigError(RemoteConfigError::Kind::badURL, "Bad remote config address");
    platform::HttpRequest request{
        .url = url, .idleTimeout = environment_.idleTimeout, .totalTimeout = environment_.totalTimeout};
    request.headers["Accept"] = "application/json";
    const platform::HttpResponse response = transport_.send(request, cancellation);
    // Checked before decoding, so that the body of a 404 page is never read as a configuration.
    if (response.status < 200 || response.status > 299)
        throw RemoteConfigError(RemoteConfigError::Kind::badServerResponse,
                                "Unexpected HTTP response status: " + std::to_string(response.status));
    return RemoteConfig::decode(response.body);
}

RemoteConfig RemoteConfigRetrieval::newestKnown() const {
    {
        const std::lock_guard lock(mutex_);
        if (newestDownload_)
            return *newestDownload_;
    }
    return environment_.cache.load();
}

RemoteConfig RemoteConfigRetrieval::retrieve(bool forceFetch, const platform::CancellationToken& cancellation) {
    auto& logger = AppLoggingService::shared();
    if (!forceFetch && !isUpdateDue()) {
        logger.debug("Loaded remote config from cache.", kCategory);
        return newestKnown();
    }
    RemoteConfig config;
    try {
        config = fetch(cancellation);
    } catch (const std::exception& error) {
        logger.warning("Fetching " + RemoteSettings::urlStringRemoteConfig(*environment_.store) +
                           " failed, falling back to cache: " + error.what() + ".",
                       kCategory);
        // If the cache cannot be loaded either, its error leaves this handler; the download's own
        // error then appears only in the log.
        return newestKnown();
    }
    // Reached only after the document was decoded. A failed download leaves the old date, so the
    // next call tries again.
    RemoteSettings::setLastUpdateDate(environment_.now(), *environment_.store);
    RemoteSettings::apply(config, *environment_.store);
    {
        // The lock ends before the callback runs: the mutex is not recursive, and a callback that
        // called `retrieve` could otherwise block on it.
        const std::lock_guard lock(mutex_);
        newestDownload_ = config;
    }
    if (environment_.onDownload)
        environment_.onDownload(config);
    environment_.cache.store(config);
    logger.info("Fetched " + RemoteSettings::urlStringRemoteConfig(*environment_.store) +
                    " and updated remote settings.",
                kCategory);
    return config;
}

}  // namespace penloom
