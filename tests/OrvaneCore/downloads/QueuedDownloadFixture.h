#pragma once

#include "OrvaneCore/downloads/events/DownloadEvent.h"
#include "OrvaneCore/downloads/request/DownloadManifest.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/OrvaneCore/downloads/DownloadServer.h"
#include "tests/support/MainLoop.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace test {

/// Files to download several at a time, and the states heard about them on the main thread.
class QueuedDownloadFixture : public testing::Test {
protected:
    using Kind = orvane::DownloadState::Kind;

    static constexpr std::size_t kSize = 4000;
    static constexpr std::size_t kStallOffset = 1000;

    static std::string bodyOf(const std::string& name) { return sampleBytes(kSize, static_cast<unsigned>(name[0])); }

    /// Serves a file, and gives the request for it.
    orvane::DownloadManifest file(const std::string& name, DownloadFault firstAnswer = {}) {
        server.failNext("/" + name, firstAnswer);
        return {.url = server.serve("/" + name, {bodyOf(name)}), .destinationDirectory = folder.path()};
    }
    /// The same for a file whose first answer falls silent part-way.
    orvane::DownloadManifest stallingFile(const std::string& name) { return file(name, {.stallAfter = kStallOffset}); }

    std::string saved(const std::string& name) const { return platform::readFile(folder.path() / name, kSize); }

    std::ptrdiff_t count(const platform::Uuid& id, Kind kind) {
        return std::ranges::count(states[id], kind, &orvane::DownloadState::kind);
    }
    [[nodiscard]] bool reaches(const platform::Uuid& id, Kind kind, std::ptrdiff_t times = 1) {
        return runUntil([&] { return count(id, kind) >= times; });
    }
    [[nodiscard]] bool receives(const platform::Uuid& id, std::int64_t bytes) {
        return runUntil([&] {
            const auto progress = states[id].empty() ? std::nullopt : states[id].back().progress();
            return progress && progress->bytesReceived == bytes;
        });
    }

    platform::TemporaryDirectory folder;
    DownloadServer server;
    std::map<platform::Uuid, std::vector<orvane::DownloadState>> states;
};

}  // namespace test
