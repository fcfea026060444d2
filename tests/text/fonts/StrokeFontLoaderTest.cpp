/*
 * Checks how long StrokeFontLoader keeps a parsed font. load looks up a custom font through the
 * settings, parses its file and hands out a shared result, which it repeats until invalidate is
 * called for that identifier. Failed loads give null and are tried afresh. Fonts already handed
 * out outlive invalidation, also when several threads load and invalidate at once.
 */
#include "Penloom/text/fonts/StrokeFontLoader.h"

#include "Penloom/text/catalog/StrokeFontSettings.h"
#include "platform/system/Files.h"
#include "tests/text/TestFonts.h"

#include <atomic>
#include <thread>

namespace penloom {
namespace {

using test::addCustomFont;
using test::fontDocument;

TEST(StrokeFontLoaderTest, ServesOneParsedFontUntilItIsInvalidated) {
    const CustomStrokeFont custom = addCustomFont(fontDocument(""));
    const auto identifier = StrokeFontIdentifier::custom(custom.id);
    const auto first = StrokeFontLoader::load(identifier);
    ASSERT_TRUE(first);

    platform::writeFileAtomically(*custom.fileLocation(), fontDocument("<glyph unicode='a'/>"));
    // Compares pointers: the same object comes back although the file has changed.
    EXPECT_EQ(StrokeFontLoader::load(identifier), first);
    StrokeFontLoader::invalidate(identifier);
    EXPECT_TRUE(StrokeFontLoader::load(identifier)->glyphs.contains("a"));
    // The font obtained earlier still has its old content; a reload makes a new object instead of
    // altering the shared one.
    EXPECT_TRUE(first->glyphs.empty());

    StrokeFontSettings::setCustomStrokeFonts({});
    // The font is no longer in the settings, but the kept copy is served without looking. After
    // invalidate the lookup fails, although the file is still on disk.
    EXPECT_TRUE(StrokeFontLoader::load(identifier));
    StrokeFontLoader::invalidate(identifier);
    EXPECT_FALSE(StrokeFontLoader::load(identifier));
}

TEST(StrokeFontLoaderTest, AFailureIsNotRemembered) {
    // Well-formed XML without a font-face, so the parser refuses it.
    const CustomStrokeFont custom = addCustomFont("<svg/>");
    const auto identifier = StrokeFontIdentifier::custom(custom.id);
    EXPECT_FALSE(StrokeFontLoader::load(identifier));
    custom.removeFile();
    EXPECT_FALSE(StrokeFontLoader::load(identifier));

    // There is no invalidate before this load: had either failure been kept, the repaired file
    // would go unnoticed.
    platform::writeFileAtomically(*custom.fileLocation(), fontDocument(""));
    EXPECT_TRUE(StrokeFontLoader::load(identifier));
}

TEST(StrokeFontLoaderTest, ThreadsGetWholeFontsWhileOthersInvalidate) {
    const auto identifier = StrokeFontIdentifier::custom(addCustomFont(fontDocument("<glyph unicode='a'/>")).id);
    constexpr int kThreads = 4;
    constexpr int kRounds = 50;
    std::atomic<int> wholeFonts = 0;
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&] {
            for (int round = 0; round < kRounds; ++round) {
                // Held in a local, so the invalidate on the next line, here or in another thread,
                // cannot take the font away before it is examined.
                const auto font = StrokeFontLoader::load(identifier);
                StrokeFontLoader::invalidate(identifier);
                wholeFonts += font && font->glyphs.contains("a");
            }
        });
    }
    // Destroying a jthread joins it, so the count is final, at 4 · 50 = 200, before it is
    // compared.
    threads.clear();
    EXPECT_EQ(wholeFonts, kThreads * kRounds);
}

}  // namespace
}  // namespace penloom
