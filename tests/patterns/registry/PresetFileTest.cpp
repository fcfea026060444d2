/*
 * Loads preset files from a temporary bundle and checks their order and the fallback. One helper
 * writes the given text, or no file at all, and runs the real loader on that directory.
 */
#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "Penloom/patterns/registry/PresetFile.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

// An empty optional leaves the directory without a preset file, which differs from an empty
// string, where the file exists but has no content.
std::vector<PatternConfigPtr> trochoidPresetsFrom(const std::optional<std::string>& fileText) {
    const platform::TemporaryDirectory root;
    platform::createDirectories(root.path() / "presets");
    if (fileText)
        platform::writeFileAtomically(root.path() / "presets/trochoid.json", *fileText);
    return loadPresets(*findPatternConfigType(PatternKind::trochoid), platform::Bundle(root.path()));
}

TEST(PresetFileTest, KeepsTheOrderOfTheFile) {
    TrochoidConfig turned;
    turned.startAngle = 90;
    const auto presets = trochoidPresetsFrom(platform::JsonValue(std::vector{turned, TrochoidConfig{}}).dump());
    ASSERT_EQ(presets.size(), 2u);
    EXPECT_TRUE(presets[0]->equals(turned));
    EXPECT_TRUE(presets[1]->equals(TrochoidConfig{}));
}

TEST(PresetFileTest, AFaultyFileIsLoggedOnceAndLeavesTheDefaults) {
    const std::string oneBadElement = "[" + TrochoidConfig{}.toJson().dump() + ", {}]";
    // The cases run from a missing file through broken JSON, a wrong top-level type and an empty
    // list to a list with one unreadable element.
    for (const auto& text : std::vector<std::optional<std::string>>{{}, "", "[", "{}", "[]", oneBadElement}) {
        SCOPED_TRACE(text.value_or("no file"));
        // A new capture for each case, created before loading, keeps the record count to that case
        // alone.
        const test::LogCapture log;
        const auto presets = trochoidPresetsFrom(text);
        ASSERT_EQ(presets.size(), 1u);
        EXPECT_TRUE(presets[0]->equals(TrochoidConfig{}));
        EXPECT_EQ(log.records().size(), 1u);
        EXPECT_THAT(log.text(), testing::HasSubstr("presets/trochoid.json"));
    }
}

}  // namespace
}  // namespace penloom
