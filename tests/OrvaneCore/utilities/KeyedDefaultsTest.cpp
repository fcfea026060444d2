/*
 * Checks that reading a URL setting returns the stored text only if it is a URL.
 */
#include "OrvaneCore/utilities/KeyedDefaults.h"

#include "Penloom/foundation/AppSettingsKey.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvane {
namespace {

using platform::JsonValue;

TEST(KeyedDefaultsTest, OnlyAStoredURLReplacesTheFallback) {
    const KeyedDefaults defaults;
    const auto key = penloom::AppSettingsKey::inkrelayHostname;
    defaults.set(key, "https://a.test/x");
    EXPECT_EQ(defaults.url(key, "fallback"), "https://a.test/x");
    // Nothing stored, text that is no URL, and a number; the first must also undo the URL set
    // above.
    for (const auto& value : std::vector<std::optional<JsonValue>>{std::nullopt, "not a url", 7}) {
        defaults.set(key, value);
        EXPECT_EQ(defaults.url(key, "fallback"), "fallback");
    }
}

}  // namespace
}  // namespace orvane
