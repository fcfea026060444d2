/*
 * Checks the order in which a help file's language is chosen, using a temporary bundle with a few
 * empty pages.
 */
#include "Penloom/app/BundleURLProvider.h"

#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"
#include "tests/support/ScopedEnvironment.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

TEST(BundleURLProviderTest, PrefersTheGivenThenTheUsersLanguageAndFallsBack) {
    const platform::TemporaryDirectory root;
    const auto help = root.path() / "help";
    for (const char* page : {"en/Intro.md", "de/Intro.md", "nl/Intro.md", "Licence.txt"}) {
        platform::createDirectories((help / page).parent_path());
        platform::writeFileAtomically(help / page, "");
    }
    // The user's language comes from the environment, so it is fixed here; otherwise the machine's
    // own settings would decide the second lookup.
    const test::ScopedEnvironment language("LANGUAGE", "de_DE"), locale("LC_ALL", "de_DE.UTF-8");
    const BundleURLProvider provider{platform::Bundle(root.path())};

    EXPECT_EQ(provider.url("Intro", "md", "nl"), help / "nl/Intro.md");
    EXPECT_EQ(provider.url("Intro", "md", {}), help / "de/Intro.md");
    // A requested language without a page leads to English, not to the user's German.
    EXPECT_EQ(provider.url("Intro", "md", "fr"), help / "en/Intro.md");
    EXPECT_EQ(provider.url("Licence", "txt", {}), help / "Licence.txt");
    EXPECT_EQ(provider.url("Intro", "txt", {}), std::nullopt);
}

}  // namespace
}  // namespace penloom
