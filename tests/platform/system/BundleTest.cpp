/*
 * Checks that resources are found inside the bundle alone, and how environment variables determine
 * the program's folders.
 */
#include "platform/system/Bundle.h"

#include "platform/system/Directories.h"
#include "platform/system/Files.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(BundleTest, FindsTheBuiltResourcesAndNothingOutside) {
    const Bundle bundle = Bundle::main();
    EXPECT_TRUE(bundle.read("l10n/en.json").starts_with('{'));
    EXPECT_THROW((void)bundle.read("l10n/missing.json"), FileError);
    // Climbing out with ".." is refused even where the path leads back towards a resource.
    EXPECT_EQ(bundle.find("../penloom/l10n/en.json"), std::nullopt);
    EXPECT_EQ(bundle.find("/etc/passwd"), std::nullopt);
}

// The relative config folder is ignored in favour of .config under HOME, while the absolute cache
// folder is used. The resources path is taken as given, with no "penloom" appended.
TEST(DirectoriesTest, FollowTheEnvironmentButIgnoreRelativeBaseFolders) {
    const test::ScopedEnvironment home("HOME", "/home/ada"), config("XDG_CONFIG_HOME", "relative"),
        cache("XDG_CACHE_HOME", "/var/cache"), resources("PENLOOM_RESOURCES", "/opt/pens");
    EXPECT_EQ(Directories::config(), "/home/ada/.config/penloom");
    EXPECT_EQ(Directories::cache(), "/var/cache/penloom");
    EXPECT_EQ(Directories::resources(), "/opt/pens");
}

}  // namespace
}  // namespace platform
