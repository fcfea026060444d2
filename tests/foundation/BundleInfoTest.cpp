/*
 * Checks how BundleInfo reads the program's name, version and build number, falling back when an
 * entry can't be used, and where applicationSupportFile places a file.
 */
#include "Penloom/foundation/BundleInfo.h"

#include "Penloom/foundation/ApplicationSupport.h"
#include "platform/system/Bundle.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

using platform::JsonValue;

TEST(BundleInfoTest, TheProgramKnowsItsNameAndVersion) {
    const BundleInfo info = BundleInfo::main();
    EXPECT_EQ(info.displayName(), "Penloom");
    EXPECT_EQ(info.versionString(), platform::Bundle::version());
    EXPECT_TRUE(info.buildNumber());
}

TEST(BundleInfoTest, EmptyAndIllTypedEntriesFallBack) {
    // The version here is the number 2, not text, so it isn't converted to "2" but replaced by
    // "0.0.0".
    const BundleInfo info(JsonValue::object({{"CFBundleDisplayName", ""}, {"CFBundleShortVersionString", 2}}));
    EXPECT_EQ(info.displayName(), "\u2014");
    EXPECT_EQ(info.versionString(), "0.0.0");
}

TEST(BundleInfoTest, BuildNumberMustBeADecimalIntegerText) {
    const auto buildNumber = [](JsonValue entry) {
        return BundleInfo(JsonValue::object({{"CFBundleVersion", entry}})).buildNumber();
    };
    EXPECT_EQ(buildNumber("+42"), 42);
    // The 20-digit entry is decimal but too large for a 64-bit integer, and the last entry is a
    // JSON number, not text.
    for (const JsonValue& entry : std::vector<JsonValue>{"4.2", "", "b42", "99999999999999999999", 42})
        EXPECT_EQ(buildNumber(entry), std::nullopt) << entry.dump();
}

TEST(ApplicationSupportTest, CreatesTheFolderButNotTheFile) {
    const auto file = applicationSupportFile(".feedback.json");
    // equivalent() needs existing paths, so this also proves that the folder was created.
    EXPECT_TRUE(std::filesystem::equivalent(file.parent_path(), platform::Directories::support()));
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace penloom
