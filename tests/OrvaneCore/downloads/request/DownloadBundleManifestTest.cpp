/*
 * Checks how bundle and download manifests are turned into JSON and back, which input is refused
 * and with what message, and that equal bundles hash alike. The tests share one manifest with
 * every field set and vary it. Reading is lenient about unknown keys and null in optional fields,
 * but strict about the type and form of known ones.
 */
#include "OrvaneCore/downloads/request/DownloadBundleManifest.h"

#include <gmock/gmock.h>

#include <unordered_set>

namespace orvane {

namespace {

using platform::decodeJson;
using platform::JsonValue;

// Filled by position, so the order of the values must follow the order of the fields. The folder
// has a space and a percent sign because both must be escaped in a file URL, and the checksum is
// in capitals so that a test can vary its case.
DownloadManifest fullManifest() {
    return {"https://example.org/a.bin",
            "b.bin",
            "/data/my fonts/50%",
            DownloadChecksum::sha256("AB"),
            12,
            {{"X-Key", "1"}},
            "label"};
}

TEST(DownloadBundleManifestTest, CodesEveryFieldAndLeavesAbsentOnesOut) {
    // The override of 7 stands beside the manifest's own size of 12, and both must survive. The
    // second item sets only what is required: its optional fields leave no key, but its headers
    // are still written as an empty object.
    const DownloadBundleManifest bundle{
        {{fullManifest(), 7}, {{.url = "https://example.org/c", .destinationDirectory = "/d"}}}, "pack"};
    // Parsed and dumped again before comparing, so the spacing of this text does not matter.
    const JsonValue expected = JsonValue::parse(R"({"logicalIdentifier": "pack", "items": [
        {"expectedSizeOverride": 7, "manifest": {"url": "https://example.org/a.bin", "filename": "b.bin",
            "destinationDirectory": "file:///data/my%20fonts/50%25", "expectedChecksum": {"sha256": {"hex": "AB"}},
            "expectedSize": 12, "headers": {"X-Key": "1"}, "logicalIdentifier": "label"}},
        {"manifest": {"url": "https://example.org/c", "destinationDirectory": "file:///d", "headers": {}}}]})");
    EXPECT_EQ(bundle.toJson().dump(), expected.dump());
    EXPECT_EQ(decodeJson<DownloadBundleManifest>(expected.dump()), bundle);
    EXPECT_EQ(DownloadBundleManifest{}.toJson().dump(), R"({"items":[]})");
}

// The "md5" entry is ignored like any unknown key, which leaves exactly one known checksum. Alone,
// as in the table of the next test, it leaves none and is an error.
TEST(DownloadBundleManifestTest, ReadsNullAsAbsentAndIgnoresUnknownKeys) {
    const auto manifest = decodeJson<DownloadManifest>(R"({"url": "http://h/a", "filename": null, "other": 1,
        "destinationDirectory": "file:///d", "headers": {}, "expectedChecksum": {"md5": 1, "sha256": {"hex": "a"}}})");
    EXPECT_EQ(manifest, (DownloadManifest{"http://h/a", {}, "/d", DownloadChecksum::sha256("a")}));
}

TEST(DownloadBundleManifestTest, NamesWhatIsWrongWithAManifest) {
    // `message` need only be part of the error. For a wrong type it is the path of the value, such
    // as "headers.a". Null is refused for the headers, which are required, and "%00" because a
    // path cannot contain a zero byte.
    const struct {
        const char* key;
        const char* value;
        const char* message;
    } cases[] = {
        {"headers", "null", "headers"},
        {"headers", R"({"a": 1})", "headers.a"},
        {"url", R"("no url")", "must be a URL"},
        {"destinationDirectory", R"("http://h/d")", "must be a file URL"},
        {"destinationDirectory", R"("file:///d%00e")", "must be a file URL"},
        {"expectedSize", "1.5", "expectedSize"},
        {"expectedChecksum", R"({"md5": {}})", "Invalid number of keys found, expected one."},
        {"expectedChecksum", R"({"sha256": {}})", "hex"},
    };
    for (const auto& c : cases) {
        // Starts from a valid manifest and replaces a single value, so the error can only come
        // from that value.
        const std::string text = fullManifest().toJson().set(c.key, JsonValue::parse(c.value)).dump();
        EXPECT_THAT([&] { return decodeJson<DownloadManifest>(text); },
                    testing::ThrowsMessage<platform::JsonError>(testing::HasSubstr(c.message)))
            << text;
    }
}

TEST(DownloadBundleManifestTest, ServesAsAKeyOfHashedSets) {
    DownloadManifest otherCase = fullManifest();
    otherCase.expectedChecksum = DownloadChecksum::sha256("ab");
    // The first two are equal and collapse into one. The third differs only in the case of its
    // checksum text, which counts as different, so two remain.
    const std::unordered_set<DownloadBundleManifest> bundles{DownloadBundleManifest{{{fullManifest()}}},
                                                             DownloadBundleManifest{{{fullManifest()}}},
                                                             DownloadBundleManifest{{{otherCase}}}};
    EXPECT_EQ(bundles.size(), 2U);
}

}  // namespace

}  // namespace orvane
