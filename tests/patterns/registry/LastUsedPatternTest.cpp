/*
 * Checks that the last used pattern survives as text in the settings and falls back to the
 * trochoid, first with nothing stored yet.
 */
#include "Penloom/patterns/registry/LastUsedPattern.h"

#include "Penloom/foundation/AppSettings.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(LastUsedPatternTest, IsTheStoredKindOrTheTrochoid) {
    EXPECT_EQ(lastUsedPattern(), PatternKind::trochoid);

    setLastUsedPattern(PatternKind::epicycles);
    EXPECT_EQ(AppSettings::value<std::string>(AppSettingsKey::lastUsedPattern), "epicycles");
    EXPECT_EQ(lastUsedPattern(), PatternKind::epicycles);

    // Names match by exact case, so this one counts as unknown.
    AppSettings::setValue(AppSettingsKey::lastUsedPattern, "Epicycles");
    EXPECT_EQ(lastUsedPattern(), PatternKind::trochoid);
}

}  // namespace
}  // namespace penloom
