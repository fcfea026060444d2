#include "OrvaneCore/downloads/task/DownloadTaskActor.h"
#include "OrvaneCore/downloads/storage/DefaultResumeStore.h"
#include "OrvaneCore/downloads/storage/DownloadManifestTracker.h"
#include "OrvaneCore/downloads/storage/WorkingFolders.h"
#include "OrvaneCore/downloads/transfer/FileDigest.h"
#include "platform/system/Files.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/OrvaneCore/downloads/DownloadServer.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/Fixtures.h"
#include "tests/support/MainLoop.h"

#include <gmock/gmock.h>

namespace orvane {

namespace {

namespace fs = std::filesystem;
using Kind = DownloadState::Kind;
using testing::ElementsAre;

constexpr std::int64_t kSize = 200'000;
constexpr std::int64_t kCut = 70'000;  ///< Where answers drop or stall.
constexpr const char* kPath = "/file.bin";
constexpr const char* kDigestOfAbc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";

class DownloadTaskActorTest : public testing::Test {
protected:
    /// The task for `manifest` and `context` as they are at its first use.
    DownloadTaskActor& task() {
        if (!actor)
            actor.emplace(id, manifest, context, [this](const DownloadStateChanged& event) {
                if (onReport)
                    onReport(event.state);
                platform::MainQueue::post([this, event] { states.push_back(event.state); });
            });
        return *actor;
    }

    /// Forgets the task, so that the next run is of a new download.
    void startOver() {
        actor.reset();
        id = platform::Uuid::random();
        fs::remove_all(manifest.destinationDirectory);
    }

    DownloadState waitForEnd() {
        EXPECT_TRUE(test::runUntil([this] { return !states.empty() && !states.back().isDownloading(); }));
        return states.back();
    }

    DownloadState run() {
        states.clear();
        task().start();
        return waitForEnd();
    }

    void runUntilDropped() {
        server.failNext(kPath, {.dropAfter = kCut});
        ASSERT_EQ(run().error().value().kind(), DownloadError::Kind::network);
    }

    void startUntilStalled() {
        server.failNext(kPath, {.stallAfter = kCut});
        task().start();
        ASSERT_TRUE(test::runUntil([this] {
            return !states.empty() && states.back().progress().value_or(TaskProgress{}).bytesReceived == kCut;
        }));
    }

    void expectCompletedWith(const DownloadState& state, const std::string& bytes,
                             const std::string& name = "file.bin") {
        ASSERT_EQ(state.completedURL(), manifest.destinationDirectory / name)
            << (state.error() ? state.error()->what() : "");
        EXPECT_TRUE(test::contentsOf(*state.completedURL()) == bytes);
        expectPartialsKept(false);
    }

    void expectPartialsKept(bool areKept) {
        EXPECT_EQ(exists(partialFileOf(id).parent_path()), areKept);
        EXPECT_EQ(context.resumeStore->loadRecord(id).has_value(), areKept);
    }

    /// The reported states, with each series of `running` as one.
    std::vector<Kind> kinds() const {
        std::vector<Kind> result;
        for (const DownloadState& state : states)
            if (state.kind() != Kind::running || result.back() != Kind::running)
                result.push_back(state.kind());
        return result;
    }

    std::optional<std::string> lastHeader(const char* name) const {
        return platform::headerValue(server.gets().back().headers, name);
    }

    platform::TemporaryDirectory folder;
    test::DownloadServer server;
    std::string body = test::sampleBytes(kSize);
    platform::Uuid id = platform::Uuid::random();
    DownloadManifest manifest{.url = server.serve(kPath, {body}), .destinationDirectory = folder.path() / "new/out"};
    DownloadContext context{{.progressEmitThrottle = {}},
                            std::make_shared<DownloadSession>(),
                            std::make_shared<DefaultResumeStore>(folder.path() / "Resume")};
    std::function<void(const DownloadState&)> onReport;  ///< Runs on the task's thread, in the middle of its run.
    std::vector<DownloadState> states;
    std::optional<DownloadTaskActor> actor;
};

TEST_F(DownloadTaskActorTest, DownloadsOverAnOldFileWithThrottledProgress) {
    fs::create_directories(manifest.destinationDirectory);
    platform::writeFileAtomically(manifest.destinationDirectory / "file.bin", "old");
    manifest.headers = {{"X-Key", "1"}};
    context.configuration.progressEmitThrottle = std::chrono::seconds(1);
    task().pause();
    expectCompletedWith(run(), body);
    EXPECT_EQ(states.size(), 4U);  // The clock stands still, so only the response and the first chunk are reported.
    EXPECT_EQ(states.at(1), DownloadState::running({0, kSize, 0.0}));
    EXPECT_EQ(lastHeader("X-Key"), "1");
    EXPECT_EQ(lastHeader("Range"), std::nullopt);
}

TEST_F(DownloadTaskActorTest, DownloadsAnEmptyFile) {
    server.serve(kPath, {});
    expectCompletedWith(run(), "");
}

TEST_F(DownloadTaskActorTest, TakesTheNameFromTheServerButStaysInTheFolder) {
    manifest.url = server.redirect("/latest", kPath);
    const std::pair<const char*, const char*> cases[] = {{"inline", "file.bin"},
                                                         {"attachment; filename=../x", "x"},
                                                         {"filename=/tmp/y", "y"},
                                                         {"filename=\"\"", "file.bin"}};
    for (const auto& [disposition, name] : cases) {
        startOver();
        server.serve(kPath, {.body = "abc", .contentDisposition = disposition});
        expectCompletedWith(run(), "abc", name);
        EXPECT_EQ(DownloadManifestTracker::actualFilename(manifest.url, manifest.destinationDirectory), name);
    }
    startOver();
    manifest.filename = "sub/mine";
    expectCompletedWith(run(), "abc", "sub/mine");
}

TEST_F(DownloadTaskActorTest, AServerNameThatIsReservedOrOverLongStillGivesTheFile) {
    const std::string longStem(5000, 'n');
    const std::pair<std::string, std::string> cases[] = {
        {"filename=.download-manifest.json", "file.bin"},
        {"filename=" + longStem + ".bin", longStem.substr(0, 251) + ".bin"},
    };
    for (const auto& [disposition, name] : cases) {
        startOver();
        server.serve(kPath, {.body = "abc", .contentDisposition = disposition});
        manifest.url = server.redirect("/latest", kPath);
        expectCompletedWith(run(), "abc", name);
        EXPECT_EQ(DownloadManifestTracker::actualFilename(manifest.url, manifest.destinationDirectory), name);
    }
}

TEST_F(DownloadTaskActorTest, FollowsNoLinkBelowTheDownloadFolder) {
    const fs::path outside = folder.path() / "outside";
    fs::create_directories(outside);
    fs::create_directories(manifest.destinationDirectory / "real");
    fs::create_directory_symlink(outside, manifest.destinationDirectory / "link");
    fs::create_directory_symlink(outside, manifest.destinationDirectory / "real" / "deeper");
    for (const char* name : {"link/x.bin", "real/deeper/x.bin", "link/new/x.bin"}) {
        SCOPED_TRACE(name);
        manifest.filename = name;
        actor.reset();
        EXPECT_TRUE(run().isFailed());
        EXPECT_TRUE(fs::is_empty(outside));
    }
    manifest.filename = "real/x.bin";
    actor.reset();
    expectCompletedWith(run(), body, "real/x.bin");
}

TEST_F(DownloadTaskActorTest, VerifiesAsThePolicySays) {
    using enum DownloadChecksumPolicy;
    server.serve(kPath, {"abc"});
    const auto right = DownloadChecksum::sha256("BA7816BF" + std::string(kDigestOfAbc).substr(8));
    const auto wrong = DownloadChecksum::sha256("Ab");
    const struct {
        DownloadChecksumPolicy policy;
        std::optional<DownloadChecksum> checksum;
        bool verifies;
        std::optional<DownloadError> error;
    } cases[] = {
        {required, right, true, {}},
        {required, {}, false, DownloadError::checksumMissing()},
        {ifProvided, wrong, true, DownloadError::checksumMismatch("Ab", kDigestOfAbc)},
        {none, wrong, false, {}},
    };
    for (const auto& c : cases) {
        startOver();
        context.configuration.checksumPolicy = c.policy;
        manifest.expectedChecksum = c.checksum;
        EXPECT_EQ(run().error(), c.error);
        EXPECT_EQ(std::ranges::count(kinds(), Kind::verifying), c.verifies);
        EXPECT_EQ(exists(manifest.destinationDirectory / "file.bin"), !c.error);
    }
}

TEST_F(DownloadTaskActorTest, FetchesAfreshAfterAChecksumMismatch) {
    manifest.expectedChecksum = DownloadChecksum::sha256(kDigestOfAbc);
    server.serve(kPath, {"abX"});
    EXPECT_TRUE(run().isFailed());
    server.serve(kPath, {"abc"});
    expectCompletedWith(run(), "abc");
}

TEST_F(DownloadTaskActorTest, FailsOnAStatusThatAFreshDownloadCannotUse) {
    for (const int status : {206, 416, 500}) {
        server.failNext(kPath, {.status = status});
        EXPECT_EQ(run().error(), DownloadError::httpStatus(status));
    }
}

TEST_F(DownloadTaskActorTest, ContinuesWithTheBestValidator) {
    const std::pair<test::ServedFile, std::optional<std::string>> cases[] = {
        {{.body = body, .lastModified = "Monday"}, "\"v1\""},
        {{.body = body, .etag = {}, .lastModified = "Monday"}, "Monday"},
        {{.body = body, .etag = {}}, {}},
    };
    for (const auto& [file, validator] : cases) {
        server.serve(kPath, file);
        runUntilDropped();
        expectCompletedWith(run(), body);
        EXPECT_EQ(states.at(1).progress().value().bytesReceived, kCut);
        EXPECT_EQ(lastHeader("Range"), "bytes=70000-");
        EXPECT_EQ(lastHeader("If-Range"), validator);
    }
}

TEST_F(DownloadTaskActorTest, StartsFromZeroWhenTheContinuationCannotBeTrusted) {
    const test::ServedFile changed{.body = test::sampleBytes(kSize, 2), .etag = "\"v2\""};
    const struct {
        const char* name;
        test::ServedFile file;
        test::DownloadFault fault;
    } cases[] = {
        {"no ranges", {.body = body, .acceptsRanges = false}, {}},
        {"range ignored", {body}, {.ignoresRange = true}},
        {"earlier range", {body}, {.rangeStart = 10}},
        {"later range", {body}, {.rangeStart = kCut + 1}},
        {"416 before the end", {body}, {.status = 416}},
        {"file changed", changed, {}},
        {"file changed and If-Range ignored", changed, {.rangeStart = kCut}},
        {"file shrunk", {"abc"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.serve(kPath, {body});
        runUntilDropped();
        server.serve(kPath, c.file);
        server.failNext(kPath, c.fault);
        expectCompletedWith(run(), c.file.body);
        EXPECT_EQ(states.at(1).progress().value().bytesReceived, 0);
    }
}

TEST_F(DownloadTaskActorTest, RestartsOnlyOnce) {
    runUntilDropped();
    server.failNext(kPath, {.status = 416});
    server.failNext(kPath, {.status = 416});
    EXPECT_EQ(run().error(), DownloadError::httpStatus(416));
}

TEST_F(DownloadTaskActorTest, ABodyOfAnotherLengthThanTheHeadGaveFailsAndIsResumed) {
    server.failNext(kPath, {.endAfter = kCut});
    EXPECT_EQ(run().error().value().kind(), DownloadError::Kind::network);
    EXPECT_FALSE(exists(manifest.destinationDirectory / "file.bin"));
    expectPartialsKept(true);
    expectCompletedWith(run(), body);
    EXPECT_EQ(lastHeader("Range"), "bytes=70000-");

    startOver();
    runUntilDropped();
    server.failNext(kPath, {.endAfter = kSize - kCut - 1});  // a 206 answer that ends early without saying so
    EXPECT_TRUE(run().isFailed());
    expectCompletedWith(run(), body);
}

TEST_F(DownloadTaskActorTest, A416IsTrustedOnlyWhenItsTotalAgreesWithTheHead) {
    runUntilDropped();
    server.failNext(kPath, {.unsatisfiableTotal = kCut});
    expectCompletedWith(run(), body);
    EXPECT_EQ(states.at(1).progress().value().bytesReceived, 0) << "restarted";

    startOver();
    runUntilDropped();
    server.failNext(kPath, {.unsatisfiableTotal = kCut});
    server.failNext(kPath, {.unsatisfiableTotal = kCut});
    EXPECT_EQ(run().error(), DownloadError::httpStatus(416));
    EXPECT_FALSE(exists(manifest.destinationDirectory / "file.bin"));
}

TEST_F(DownloadTaskActorTest, ARangeThatEndsEarlyIsNoSuccess) {
    runUntilDropped();
    server.failNext(kPath, {.rangeEnd = kSize - 1});
    EXPECT_TRUE(run().isFailed());
    expectCompletedWith(run(), body);
}

TEST_F(DownloadTaskActorTest, APauseDuringVerificationKeepsTheWholeBody) {
    server.serve(kPath, {"abc"});
    manifest.expectedChecksum = DownloadChecksum::sha256(kDigestOfAbc);
    onReport = [this, isFirst = true](const DownloadState& state) mutable {
        if (state.kind() == Kind::verifying && std::exchange(isFirst, false))
            task().pause();
    };
    EXPECT_EQ(run(), DownloadState::paused({3, 3, 1.0}));
    expectCompletedWith(run(), "abc");
    EXPECT_THAT(kinds(), ElementsAre(Kind::preparing, Kind::verifying, Kind::completed));
    EXPECT_EQ(server.gets().size(), 2U);
}

TEST_F(DownloadTaskActorTest, PausesWhileTheServerIsSilentAndResumes) {
    startUntilStalled();
    task().start();
    task().pause();
    EXPECT_EQ(waitForEnd(), DownloadState::paused({kCut, kSize, 0.35}));
    EXPECT_EQ(context.resumeStore->loadRecord(id).value().bytesWritten, kCut);
    expectCompletedWith(run(), body);
    EXPECT_EQ(server.gets().size(), 2U);
}

TEST_F(DownloadTaskActorTest, PausesDuringPreparation) {
    server.loopback().neverAnswer(kPath, [&paused = task()] { paused.pause(); });
    EXPECT_EQ(run(), DownloadState::paused({}));
}

TEST_F(DownloadTaskActorTest, AResumeRightAfterAPauseIsNotLost) {
    startUntilStalled();
    task().pause();
    task().resume();
    ASSERT_TRUE(test::runUntil([this] { return states.back().isCompleted(); }));
    EXPECT_THAT(kinds(), ElementsAre(Kind::preparing, Kind::running, Kind::paused, Kind::preparing, Kind::running,
                                     Kind::completed));
    expectCompletedWith(states.back(), body);
}

TEST_F(DownloadTaskActorTest, CancelReportsOnceAndRemovesPartialsOnlyWhenAsked) {
    for (const bool removePartials : {false, true}) {
        startOver();
        states.clear();
        startUntilStalled();
        task().cancel(removePartials);
        waitForEnd();
        actor.reset();
        test::settle();
        EXPECT_THAT(kinds(), ElementsAre(Kind::preparing, Kind::running, Kind::cancelled));
        expectPartialsKept(!removePartials);
    }
}

TEST_F(DownloadTaskActorTest, DestructionStopsTheRunSilently) {
    startUntilStalled();
    actor.reset();
    test::settle();
    EXPECT_EQ(states.back().kind(), Kind::running);
    expectPartialsKept(true);
}

TEST_F(DownloadTaskActorTest, AFullDiskFailsTheRunAndTheNextOneRecovers) {
    {
        const test::FileSizeLimit fullDisk(kCut);
        EXPECT_THAT(run().error().value().underlying(), testing::HasSubstr("could not be written"));
    }
    expectCompletedWith(run(), body);
}

TEST_F(DownloadTaskActorTest, AFailedCommitKeepsWhatWasAtTheDestination) {
    const fs::path destination = manifest.destinationDirectory / "file.bin";
    fs::create_directories(destination);
    EXPECT_THAT(run().error().value().underlying(), testing::StartsWith("Download failed: "));
    EXPECT_TRUE(is_directory(destination));
    expectPartialsKept(true);

    fs::remove(destination);
    platform::writeFileAtomically(destination, "old");
    server.serve(kPath, {.body = "new", .etag = "\"v2\""});
    onReport = [this](const DownloadState&) { fs::remove(partialFileOf(id)); };
    EXPECT_TRUE(run().isFailed());
    EXPECT_EQ(test::contentsOf(destination), "old");
}

TEST_F(DownloadTaskActorTest, FiftyMegabytesSurviveFiveDrops) {
    constexpr std::size_t kBytesPerRun = 8'000'001;
    constexpr std::size_t kDrops = 5;
    body = test::sampleBytes(50'000'000);
    platform::writeFileAtomically(folder.path() / "original", body);
    manifest.expectedChecksum = DownloadChecksum::sha256(sha256OfFile(folder.path() / "original").value());
    server.serve(kPath, {body});
    for (std::size_t drop = 1; drop <= kDrops; ++drop) {
        server.failNext(kPath, {.dropAfter = kBytesPerRun});
        ASSERT_TRUE(run().isFailed());
        EXPECT_EQ(file_size(partialFileOf(id)), drop * kBytesPerRun);
    }
    expectCompletedWith(run(), body);
    EXPECT_THAT(kinds(), ElementsAre(Kind::preparing, Kind::running, Kind::verifying, Kind::completed));
}

}  // namespace

}  // namespace orvane
