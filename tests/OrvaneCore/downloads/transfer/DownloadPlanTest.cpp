#include "OrvaneCore/downloads/transfer/DownloadPlan.h"
#include "OrvaneCore/downloads/transfer/DownloadFilenames.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/OrvaneCore/downloads/DownloadServer.h"
#include "tests/support/net/RefusingPort.h"

#include <gmock/gmock.h>

namespace orvane {

namespace {

DownloadPlan prepare(const DownloadManifest& manifest) {
    DownloadSession session;
    return preparePlan(manifest, session, platform::CancellationToken::never());
}

TEST(DownloadPlanTest, PlansFromOneHeadRequest) {
    test::DownloadServer server;
    server.serve("/real",
                 {.body = "12345", .lastModified = "Monday", .contentDisposition = "attachment; filename=n.bin"});
    const std::string url = server.redirect("/a", "/real");
    const DownloadPlan plan = prepare({.url = url, .expectedSize = 99, .headers = {{"X-Key", "1"}}});
    EXPECT_EQ(plan.resolvedURL, url);
    EXPECT_EQ(plan.finalFilename, "n.bin");
    EXPECT_TRUE(plan.supportsRanges);
    EXPECT_EQ(plan.expectedTotalBytes, 5);
    EXPECT_EQ(plan.entityTag, "\"v1\"");
    EXPECT_EQ(plan.lastModified, "Monday");
    EXPECT_TRUE(server.gets().empty());
    EXPECT_EQ(server.loopback().requests().at(0).headers.at("X-Key"), "1");
}

TEST(DownloadPlanTest, FailsWithTheStatusOrTheNetworkError) {
    test::LoopbackServer server;
    for (const int status : {304, 404, 405}) {
        server.answer("/a", status);
        EXPECT_THAT([&] { return prepare({server.url("/a")}); },
                    testing::Throws<DownloadError>(testing::Eq(DownloadError::httpStatus(status))));
    }
    server.answer("/a", 204);
    EXPECT_EQ(prepare({server.url("/a")}).finalFilename, "a");
    const test::RefusingPort port;
    EXPECT_THAT([&] { return prepare({port.url()}); },
                testing::Throws<DownloadError>(testing::Property(&DownloadError::kind, DownloadError::Kind::network)));
}

TEST(DownloadPlanTest, ReadsRangeSupportAndLengthStrictly) {
    const auto planWith = [](const char* name, const char* value) {
        return DownloadPlan::from({.url = "http://h/a", .expectedSize = 7}, {{name, value}});
    };
    EXPECT_TRUE(planWith("accept-ranges", "Bytes").supportsRanges);
    for (const char* value : {"none", "bytes, pages"})
        EXPECT_FALSE(planWith("Accept-Ranges", value).supportsRanges) << value;
    EXPECT_EQ(planWith("Content-Length", "+512").expectedTotalBytes, 512);
    for (const char* value : {"", "5 12", "9223372036854775808"})
        EXPECT_EQ(planWith("Content-Length", value).expectedTotalBytes, 7) << value;
}

TEST(DownloadFilenamesTest, ReducesAServerNameToAPlainOne) {
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"attachment; filename*=UTF-8''na%C3%AFve%20file.txt; filename=\"plain\"", "naïve file.txt"},
        {"filename=\"a;b\"; size=1", "a;b"},
        {"filename= a.txt; size=1", "a.txt"},
        {"filename=\"open ended", "open ended"},
        {"filename=../../x", "x"},
        {"filename=/etc/passwd", "passwd"},
        {"filename*=UTF-8''..%2F..%2Fx", "x"},
        {"filename*=UTF-8''..%00x", {}},
        {"filename*=UTF-8''a%2; filename=plain", {}},
        {"filename*=UTF-8''%FF", {}},
        {"filename=..", {}},
        {"filename=folder/", {}},
        {"filename=\"\"", {}},
        {"inline", {}},
    };
    for (const auto& [header, name] : cases)
        EXPECT_EQ(contentDispositionFilename({{"Content-Disposition", header}}), name) << header;
}

TEST(DownloadFilenamesTest, ChoosesANameInsideTheDestination) {
    const struct {
        DownloadManifest manifest;
        const char* disposition;
        const char* name;
    } cases[] = {
        {{"http://h/u", "sub/mine"}, "filename=theirs", "sub/mine"},
        {{"http://h/u", "/etc/mine"}, "", "etc/mine"},
        {{"http://h/u", "sub/../../mine"}, "filename=theirs", "theirs"},
        {{"http://h/u", ""}, "", "u"},
        {{"http://h/d/my%20file/?q=a/b"}, "", "my file"},
        {{"http://h/..%2F..%2Fx"}, "", "x"},
        {{"http://h/a%2F%2E%2E"}, "", "download"},
        {{"http://h/"}, "", "download"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DownloadPlan::from(c.manifest, {{"Content-Disposition", c.disposition}}).finalFilename, c.name);
}

TEST(DownloadFilenamesTest, TheServiceOwnNamesInTheDestinationGetTheFallbackName) {
    const char* reserved[] = {
        ".download-manifest.json",                            // the record of unexpected names
        ".penloom-0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D.tmp",  // a file being replaced atomically
        "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D.json",          // a resume record
        "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D.tmp",           // one being replaced
    };
    for (const char* name : reserved) {
        SCOPED_TRACE(name);
        EXPECT_EQ(contentDispositionFilename({{"Content-Disposition", std::string("filename=") + name}}), std::nullopt);
        EXPECT_EQ(DownloadPlan::from({"http://h/u", std::string("sub/") + name}, {}).finalFilename, "u");
        EXPECT_EQ(DownloadPlan::from({std::string("http://h/") + name}, {}).finalFilename, "download");
    }
    for (const char* name : {"download-manifest.json", ".download-manifest.json.bak", ".penloom-notes.tmp"})
        EXPECT_EQ(contentDispositionFilename({{"Content-Disposition", std::string("filename=") + name}}), name);
}

TEST(DownloadFilenamesTest, ShortensOverLongNamesToWhatTheFileSystemTakesKeepingTheExtension) {
    const std::string longStem(5000, 'a');
    const std::string accented = std::string(254, 'b') + "é" + "é";  // 258 bytes: byte 255 is inside a letter
    const struct {
        const char* name;
        std::string given;
        std::string expected;
    } cases[] = {
        {"ascii", longStem + ".bin", std::string(251, 'a') + ".bin"},
        {"no extension", longStem, std::string(255, 'a')},
        {"fits", std::string(251, 'a') + ".bin", std::string(251, 'a') + ".bin"},
        {"multibyte cut", accented, std::string(254, 'b')},
        {"long extension", "x." + longStem, std::string("x.") + std::string(253, 'a')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(contentDispositionFilename({{"Content-Disposition", "filename=" + c.given}}), c.expected);
        EXPECT_EQ(DownloadPlan::from({"http://h/u", "sub/" + c.given + "/" + c.given}, {}).finalFilename,
                  "sub/" + c.expected + "/" + c.expected);
    }
}

// Shortening cuts a stem of continuation bytes back to its first bytes: what is left is checked again.
TEST(DownloadFilenamesTest, AShortenedNameIsCheckedAgain) {
    const std::string continuations(300, '\x80');
    const struct {
        const char* name;
        std::string part;
    } cases[] = {
        {"to two dots", "." + continuations + "."},
        {"to one dot", continuations + "."},
        {"to nothing", continuations},
        {"to the record of names", ".download-manifestx" + continuations + ".json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DownloadPlan::from({"http://h/u", c.part + "/evil.txt"}, {}).finalFilename, "u");
        EXPECT_EQ(DownloadPlan::from({"http://h/u", "sub/" + c.part}, {}).finalFilename, "u");
        const std::optional<std::string> served =
            contentDispositionFilename({{"Content-Disposition", "filename=" + c.part}});
        EXPECT_TRUE(!served || (*served != "." && *served != ".." && !isReservedFilename(*served))) << *served;
    }
}

TEST(DownloadPlanTest, ContinuesOnlyAPartialFileThatMatchesItsRecord) {
    using enum DownloadResumePolicy;
    const platform::TemporaryDirectory folder;
    platform::writeFileAtomically(folder.path() / "three", "abc");
    platform::writeFileAtomically(folder.path() / "empty", "");
    const auto record = [&](const char* name, int bytes) {
        return ResumeRecord{"http://h/a", folder.path() / name, bytes};
    };
    const DownloadPlan ranged{.supportsRanges = true};
    EXPECT_TRUE(canResume(record("three", 3), ranged, enabled));
    EXPECT_FALSE(canResume(record("three", 3), ranged, disabled));
    EXPECT_FALSE(canResume(record("three", 3), {}, enabled));
    EXPECT_FALSE(canResume(record("three", 2), ranged, enabled));
    EXPECT_FALSE(canResume(record("empty", 0), ranged, enabled));
    EXPECT_FALSE(canResume(record("missing", 3), ranged, enabled));
    EXPECT_FALSE(canResume({}, ranged, enabled));
}

}  // namespace

}  // namespace orvane
