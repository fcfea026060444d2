#pragma once

#include "Penloom/remote/RemoteConfigCache.h"
#include "platform/net/HttpTransport.h"
#include "platform/system/UserDefaults.h"

#include <functional>
#include <mutex>

namespace penloom {

/// Gets the current remote configuration: downloads it when due (or forced), applies it to the remote settings and
/// caches it; otherwise, or when the download fails, returns the newest configuration known.
///
/// Calls block; make them off the main thread. Any number may run at once.
class RemoteConfigRetrieval {
public:
    static constexpr std::size_t kMaxBodyBytes = 1024 * 1024;
    static constexpr platform::HttpRequest::Seconds kIdleTimeout{60};
    static constexpr platform::HttpRequest::Seconds kTotalTimeout{120};  ///< A trickling server cannot hold a task.

    struct Environment {
        platform::UserDefaults* store = &platform::UserDefaults::standard();
        RemoteConfigCache cache = {};
        std::function<InternetDate()> now = [] {
            return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        };
        platform::HttpRequest::Seconds idleTimeout = kIdleTimeout;
        platform::HttpRequest::Seconds totalTimeout = kTotalTimeout;
        /// Runs after each successful download, on the retrieving thread: re-evaluates the toggles.
        std::function<void(const RemoteConfig&)> onDownload = {};
    };

    RemoteConfigRetrieval();
    explicit RemoteConfigRetrieval(Environment environment);

    /// Whether a download is due: none yet, or the whole interval has passed. A stored date in the future (the clock
    /// was set back) counts as due.
    [[nodiscard]] bool isUpdateDue() const;
    /// Downloads and decodes the document; changes nothing. Throws `RemoteConfigError`, `platform::HttpTransportError`
    /// or `platform::JsonError`.
    [[nodiscard]] RemoteConfig
    fetch(const platform::CancellationToken& cancellation = platform::CancellationToken::never()) const;
    /// The configuration to work with. Throws the cache's error when nothing newer is known.
    [[nodiscard]] RemoteConfig
    retrieve(bool forceFetch, const platform::CancellationToken& cancellation = platform::CancellationToken::never());

private:
    /// The newest download of this process, else the cache file.
    [[nodiscard]] RemoteConfig newestKnown() const;

    Environment environment_;
    platform::HttpTransport transport_{kMaxBodyBytes};
    mutable std::mutex mutex_;
    // Kept so that a failed cache write cannot bring back an older configuration.
    std::optional<RemoteConfig> newestDownload_;
};

}  // namespace penloom
