/*
 * Drives RemoteConfigRetrieval through its whole path: decide whether an update is due, download,
 * apply, cache, or fall back to what is already there. The fixture supplies the settings store,
 * the cache file, a clock that tests move by hand and a list that collects downloads. Tests
 * usually set the address with serve() or pointAt() and then call retrieve(), whose argument
 * forces a download when true. Local sockets stand in for the service, including one that refuses
 * connections and one that does not speak HTTP.
 */
#include "Penloom/remote/RemoteConfigRetrieval.h"

#include "Penloom/remote/RemoteConfigError.h"
#include "Penloom/remote/RemoteSettings.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/LogCapture.h"
#include "tests/support/net/LoopbackServer.h"
#include "tests/support/net/RefusingPort.h"

#include <gmock/gmock.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <thread>

namespace penloom {
namespace {

using namespace std::chrono_literals;

constexpr const char* kPath = "/apps/penloom/remoteconfig.json";
// The feedback toggle is on by default, so reading it as off proves that this configuration was
// used.
constexpr const char* kOffToggle = R"({"featureToggles": {"feedback": {"value": false}}})";

/// A server on 127.0.0.1 that answers one connection with bytes that are not HTTP.
class GarbageServer {
public:
    // Binding with port 0 lets the system choose a free port, which getsockname then reads back.
    // The socket already listens before the thread starts, so url() can be used as soon as the
    // constructor returns.
    GarbageServer() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(socket_, 1);
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            const int client = ::accept(socket_, nullptr, nullptr);
            // Reached when the socket is shut down before anyone has connected, as the destructor
            // may do.
            if (client < 0)
                return;
            // The request is taken in first because closing a TCP socket with unread bytes can
            // reset the connection and lose the reply.
            char buffer[1024];
            (void)::recv(client, buffer, sizeof buffer, 0);
            // One byte less than the array is sent, which leaves out the terminating null.
            const char garbage[] = "SSH-2.0-not-http\r\n\r\n";
            (void)::send(client, garbage, sizeof garbage - 1, 0);
            ::close(client);
        });
    }
    // The join must come before thread_ is destroyed, since destroying a joinable std::thread ends
    // the program. On Linux the shutdown wakes an accept that is still waiting, so the join can
    // return.
    ~GarbageServer() {
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        thread_.join();
    }
    [[nodiscard]] std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + kPath; }

private:
    int socket_ = -1;
    int port_ = 0;
    std::thread thread_;
};

class RemoteConfigRetrievalTest : public testing::Test {
protected:
    platform::TemporaryDirectory folder;
    platform::UserDefaults store{folder.path() / "settings.json"};
    InternetDate now = *parseInternetDate("2025-03-01T12:00:00Z");
    std::vector<RemoteConfig> downloads;
    RemoteConfigCache cache{folder.path() / "support" / std::string(RemoteConfigCache::kFileName)};
    test::LoopbackServer server;

    // Each call makes a new object over the same store. The clock is read through the fixture, so
    // moving now also affects a retrieval that exists already. The short idle time-out keeps the
    // unanswered request from holding up the run.
    RemoteConfigRetrieval retrieval() {
        return RemoteConfigRetrieval({.store = &store,
                                      .cache = cache,
                                      .now = [this] { return now; },
                                      .idleTimeout = 0.3s,
                                      .totalTimeout = 2s,
                                      .onDownload = [this](const RemoteConfig& c) { downloads.push_back(c); }});
    }
    void pointAt(const std::string& url) { store.set("remote.urlStringRemoteConfig", url); }
    void serve(int status, const std::string& body) {
        server.answer(kPath, status, body);
        pointAt(server.url(kPath));
    }
};

TEST_F(RemoteConfigRetrievalTest, DueTestCountsASetBackClockAsDueAndClampsTheInterval) {
    const auto retriever = retrieval();
    EXPECT_TRUE(retriever.isUpdateDue());  // never downloaded
    struct Case {
        std::optional<double> hours;
        std::chrono::seconds age;
        bool due;
    };
    // 8 hours are 28800 s, and an age equal to the interval is already due. Without a setting the
    // interval is 24 hours, hence 86399 s is too early and 86400 s is not. The ceiling of 720
    // hours is 2592000 s, so with 100000 hours set an age of 2591999 s falls one second short.
    const Case cases[] = {
        {8, 1s, false},
        {8, 28800s, true},
        {std::nullopt, 86399s, false},
        {std::nullopt, 86400s, true},
        {2, 28800s, true},       // below the floor: 8 hours
        {9e15, 2592000s, true},  // above the ceiling: 720 hours, no overflow
        {100000, 2591999s, false},
        {8, -1s, true},  // the stored date lies in the future
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age.count());
        // The store outlives each round, so a case without hours must remove the value that the
        // previous case left.
        if (c.hours)
            store.set("remote.updateRemoteConfigCheckIntervalHours", *c.hours);
        else
            store.remove("remote.updateRemoteConfigCheckIntervalHours");
        // A negative age moves the date forward: -1 s stores a time one second after now.
        RemoteSettings::setLastUpdateDate(now - c.age, store);
        EXPECT_EQ(retriever.isUpdateDue(), c.due);
    }
}

TEST_F(RemoteConfigRetrievalTest, DownloadAppliesCachesAndSendsAcceptJson) {
    // The interval in this answer is written to the settings and governs the next due test, so one
    // second later 12 hours have not passed.
    serve(200, R"({"updateCheckInterval": {"remoteConfig": 12}, "featureToggles": {"feedback": {"value": false}}})");
    auto retriever = retrieval();
    const RemoteConfig config = retriever.retrieve(false);
    EXPECT_FALSE(config.featureToggleValue("feedback", {}));
    EXPECT_EQ(RemoteSettings::lastUpdateDate(store), now);
    EXPECT_EQ(RemoteSettings::checkIntervalHours(store), 12);
    EXPECT_EQ(cache.load(), config);
    ASSERT_EQ(downloads.size(), 1U);
    EXPECT_EQ(server.requests().at(0).headers.at("Accept"), "application/json");

    now += 1s;  // not due: no second request
    EXPECT_EQ(retriever.retrieve(false), config);
    EXPECT_EQ(server.requests().size(), 1U);
    // Forcing skips the due test. The server's answer has not changed, so the result is equal and
    // only the request count shows the second download.
    EXPECT_EQ(retriever.retrieve(true), config);  // forced
    EXPECT_EQ(server.requests().size(), 2U);
}

TEST_F(RemoteConfigRetrievalTest, EveryFailedDownloadFallsBackToTheCache) {
    // The cache is filled before any failure, so each case below has something to fall back to.
    ASSERT_TRUE(cache.store(RemoteConfig::decode(kOffToggle)));
    const RemoteConfig cached = cache.load();
    test::RefusingPort refusing;
    GarbageServer garbage;
    server.neverAnswer("/slow");
    // The body is well-formed JSON with an address of 2 MiB, so its size is what makes it fail.
    server.answer("/big", 200, "{\"urls\": {\"feedbackAPI\": \"" + std::string(2 * 1024 * 1024, 'a') + "\"}}");
    // Each entry prepares its failure just before its own retrieval, because they all share one
    // address setting and several share one server path. The garbage server accepts a single
    // connection, so its entry can be used once.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"no connection", [&] { pointAt(refusing.url(kPath)); }},
        {"time-out", [&] { pointAt(server.url("/slow")); }},
        {"not HTTP", [&] { pointAt(garbage.url()); }},
        {"status 304", [&] { serve(304, ""); }},
        {"status 500", [&] { serve(500, "{}"); }},
        {"empty 204", [&] { serve(204, ""); }},
        {"undecodable", [&] { serve(200, R"({"messages": {}})"); }},
        {"too large", [&] { pointAt(server.url("/big")); }},
        {"empty address", [&] { pointAt(""); }},
        {"not http", [&] { pointAt("file:///etc/passwd"); }},
    };
    for (const auto& [name, setUp] : cases) {
        SCOPED_TRACE(name);
        setUp();
        test::LogCapture log;
        EXPECT_EQ(retrieval().retrieve(false), cached);
        EXPECT_THAT(log.text(), testing::HasSubstr("failed, falling back to cache: "));
        // A failure must not count as an update. With no date stored the next retrieve(false) is
        // still due, which also lets the following case try its download.
        EXPECT_FALSE(RemoteSettings::lastUpdateDate(store));
        EXPECT_TRUE(downloads.empty());
    }
}

TEST_F(RemoteConfigRetrievalTest, FailedDownloadWithoutCacheThrowsTheCacheError) {
    test::RefusingPort refusing;
    pointAt(refusing.url(kPath));
    // What reaches the caller is the error of loading the missing cache file, not that of the
    // refused connection.
    EXPECT_THROW((void)retrieval().retrieve(false), platform::FileError);
}

TEST_F(RemoteConfigRetrievalTest, NewestDownloadWinsOverAStaleCacheFile) {
    serve(200, R"({"featureToggles": {"feedback": {"value": true}}})");
    // One object is kept for the whole test. The file is later overwritten with the toggle off, so
    // a result of true has to come from the download this object remembers.
    auto retriever = retrieval();
    EXPECT_TRUE(retriever.retrieve(false).featureToggleValue("feedback", {}));
    // What a failed cache write leaves behind: the file of an older download.
    platform::writeFileAtomically(cache.file(), kOffToggle);

    now += 1s;  // not due
    EXPECT_TRUE(retriever.retrieve(false).featureToggleValue("feedback", {}));
    test::RefusingPort refusing;
    pointAt(refusing.url(kPath));
    EXPECT_TRUE(retriever.retrieve(true).featureToggleValue("feedback", {}));  // failed download
}

TEST_F(RemoteConfigRetrievalTest, FailedCacheWriteStillReturnsTheDownload) {
    // The path is itself a folder, so the download succeeds but cannot be written to disk.
    cache = RemoteConfigCache(folder.path() / "blocked");
    std::filesystem::create_directories(cache.file() / "inside");  // a folder in place of the file
    serve(200, R"({"featureToggles": {"feedback": {"value": false}}})");
    test::LogCapture log;
    EXPECT_FALSE(retrieval().retrieve(false).featureToggleValue("feedback", {}));
    EXPECT_THAT(log.text(), testing::HasSubstr("Failed to cache remote config to "));
    EXPECT_EQ(downloads.size(), 1U);
    // The date is stored although the file was not written, so a broken cache does not cause a new
    // download at each check.
    EXPECT_TRUE(RemoteSettings::lastUpdateDate(store));
}

}  // namespace
}  // namespace penloom
