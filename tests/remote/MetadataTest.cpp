/*
 * Checks how the app and system details that accompany a feedback are gathered and turned into
 * JSON. Most tests hand sample text or bytes to the static parsing functions, so processor, memory
 * and version rules can be checked on any machine. The later ones read the running system under a
 * controlled language environment, then round-trip a fixed value through its JSON.
 */
#include "Penloom/remote/Metadata.h"

#include "tests/support/ScopedEnvironment.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using platform::JsonValue;

TEST(MetadataTest, BundleIdentifierFallsBackToTheDirectBuild) {
    EXPECT_EQ(Metadata::bundleIdentifier(BundleInfo(JsonValue::object())), "com.orvane.penloom.direct");
    // An empty identifier counts as a missing one.
    EXPECT_EQ(Metadata::bundleIdentifier(BundleInfo(JsonValue::object({{"CFBundleIdentifier", ""}}))),
              "com.orvane.penloom.direct");
    EXPECT_EQ(Metadata::bundleIdentifier(BundleInfo(JsonValue::object({{"CFBundleIdentifier", "org.example.app"}}))),
              "org.example.app");
}

TEST(MetadataTest, HardwareModelNeedsBothProcessorAndMemory) {
    using Info = Metadata::HardwareInfo;
    struct Case {
        const char* name;
        std::optional<Info> info;
        std::string model;
    };
    // A half-known pair is not shown in part: if either the processor or the memory is missing,
    // the fallback model replaces both.
    const Case cases[] = {
        {"both", Info{"Intel(R) Core(TM) i7-8565U", "16 GB"}, "Intel(R) Core(TM) i7-8565U - 16 GB"},
        {"no memory", Info{"Intel(R) Core(TM) i7-8565U", std::nullopt}, "ThinkPad X1"},
        {"no processor", Info{std::nullopt, "16 GB"}, "ThinkPad X1"},
        {"nothing known", std::nullopt, "ThinkPad X1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Metadata::hardwareModel(c.info, "ThinkPad X1"), c.model);
    }
}

TEST(MetadataTest, ReadsProcessorAndMemoryFromTheSystemTexts) {
    // Two processors with different names show that the first "model name" line wins.
    const std::string cpuinfo = "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Xeon(R) CPU\n"
                                "\nprocessor\t: 1\nmodel name\t: Other\n";
    EXPECT_EQ(Metadata::processorName(cpuinfo), "Intel(R) Xeon(R) CPU");
    // The key is there but has no value, which gives nothing instead of an empty name.
    EXPECT_EQ(Metadata::processorName("processor\t: 0\nmodel name\t:\n"), std::nullopt);
    EXPECT_EQ(Metadata::processorName("not a cpuinfo"), std::nullopt);

    // Sizes round to whole GB: 16318464 / 1048576 is about 15.56 and becomes 16, while 1024 kB
    // would round to 0 and is raised to 1. A number in a unit other than kB is rejected.
    const std::pair<const char*, std::optional<std::string>> memory[] = {
        {"MemTotal:       16318464 kB\nMemFree: 1 kB\n", "16 GB"},  // a little short of 16 GiB
        {"MemFree: 1 kB\nMemTotal: 1024 kB\n", "1 GB"},            // never 0 GB
        {"MemTotal: lots\n", std::nullopt},
        {"MemTotal: 1024 MB\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, size] : memory) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Metadata::memorySize(text), size);
    }
}

TEST(MetadataTest, ModelNameEndsAtTheFirstZeroByte) {
    // The length of 12 counts 7 characters, the zero byte and the 4 after it; without it the
    // literal would stop at the zero and prove nothing.
    EXPECT_EQ(Metadata::modelNameFromBytes(std::string("Mac14,2\0junk", 12)), "Mac14,2");
    EXPECT_EQ(Metadata::modelNameFromBytes("Mac14,2"), "Mac14,2");  // no terminator: taken whole
    EXPECT_EQ(Metadata::modelNameFromBytes(std::string("\0", 1)), "");
    // C3 begins a two-byte sequence that is cut off here; EF BF BD is the replacement character
    // U+FFFD.
    EXPECT_EQ(Metadata::modelNameFromBytes("Caf\xC3"), "Caf\xEF\xBF\xBD");  // invalid UTF-8 replaced
}

TEST(MetadataTest, SystemVersionHasThreeParts) {
    // Missing parts become 0, a fourth part and a suffix after a hyphen are cut off, and leading
    // zeros vanish, so "007.01" gives 7.1.0.
    const std::pair<const char*, const char*> cases[] = {
        {"15.0", "15.0.0"},          {"6.1.0-18-amd64", "6.1.0"}, {"5.15.133.1-microsoft", "5.15.133"},
        {"6.10", "6.10.0"},          {"", "0.0.0"},               {"007.01", "7.1.0"},
    };
    for (const auto& [release, version] : cases) {
        SCOPED_TRACE(release);
        EXPECT_EQ(Metadata::versionText(release), version);
    }
    // The real system's value varies by machine, so only its form is checked.
    EXPECT_THAT(Metadata::systemVersion(), testing::MatchesRegex("[0-9]+\\.[0-9]+\\.[0-9]+"));
}

TEST(MetadataTest, CurrentDataUsesHyphenatedLocaleAndTheDirectEnvironment) {
    const test::ScopedEnvironment all("LC_ALL", "de_CH.UTF-8");
    // With LANGUAGE empty, the preferred language comes from LC_ALL, here without its encoding and
    // with a hyphen for the underscore.
    const test::ScopedEnvironment languages("LANGUAGE", "");
    const Metadata::Data data = Metadata::Data::current();
    EXPECT_EQ(data.system.locale, "de-CH");
    EXPECT_EQ(data.system.preferredLanguage, "de-CH");
    EXPECT_EQ(data.app.environment, AppEnvironment::direct);
    EXPECT_FALSE(data.app.installId.empty());
    // A second call returns the same id, so it is not made anew for each collection.
    EXPECT_EQ(data.app.installId, Metadata::Data::current().app.installId);
    EXPECT_EQ(data.system.model, Metadata::hardwareModel());

    // LANGUAGE now takes precedence over LC_ALL, and the first entry of its colon-separated list
    // is used.
    const test::ScopedEnvironment preferred("LANGUAGE", "fr_CA:de");
    EXPECT_EQ(Metadata::Data::current().system.preferredLanguage, "fr-CA");
}

TEST(MetadataTest, JsonHasEveryKeyAndRequiresEveryKey) {
    const Metadata::Data data{.app = {.name = "Penloom",
                                      .versionString = "1.2.0",
                                      .buildNumber = 0,
                                      .installId = "A0B1",
                                      .environment = AppEnvironment::direct},
                              .system = {.version = "6.1.0",
                                         .architecture = "arm64",
                                         .model = "M2 - 8 GB",
                                         .locale = "en-US",
                                         .preferredLanguage = "en-GB"}};
    // The keys come out in alphabetical order, whatever the order of the fields in the struct.
    EXPECT_EQ(data.toJson().dump(),
              R"({"app":{"buildNumber":0,"environment":"direct","installId":"A0B1","name":"Penloom",)"
              R"("versionString":"1.2.0"},"system":{"architecture":"arm64","locale":"en-US","model":"M2 - 8 GB",)"
              R"("preferredLanguage":"en-GB","version":"6.1.0"}})");
    EXPECT_EQ(platform::decodeJson<Metadata::Data>(data.toJson().dump()), data);
    EXPECT_EQ(data.description(), data.toJson().dump(JsonValue::Layout::pretty));
    EXPECT_THAT(data.description(), testing::HasSubstr("\n"));

    JsonValue withoutInstallId = data.app.toJson();
    // Taking out one key is enough for reading to fail; no default is filled in.
    withoutInstallId.remove("installId");
    EXPECT_THROW((void)platform::decodeJson<Metadata::Data::App>(withoutInstallId.dump()), platform::JsonError);
    JsonValue withoutLocale = data.system.toJson();
    withoutLocale.remove("locale");
    EXPECT_THROW((void)platform::decodeJson<Metadata::Data::System>(withoutLocale.dump()), platform::JsonError);

    JsonValue beta = data.app.toJson();
    // An unknown environment is not an error: it reads as undefined, unlike a missing key.
    beta.set("environment", "beta");
    EXPECT_EQ(platform::decodeJson<Metadata::Data::App>(beta.dump()).environment, AppEnvironment::undefined);
}

}  // namespace
}  // namespace penloom
