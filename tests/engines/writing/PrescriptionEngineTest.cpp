/*
 * Checks the text that the engine makes up and the path it draws from it. makeText returns one
 * list per paragraph with the word count of each sentence, so the tests can check the text without
 * drawing. The word counts come from the seed, and counts outside their range are brought into it
 * rather than refused. Whole drawings are compared by their digests.
 */
#include "Penloom/engines/writing/PrescriptionEngine.h"
#include "tests/support/PatternHelpers.h"

namespace penloom {
namespace {

PrescriptionEngine prescriptionEngine() {
    return PrescriptionEngine(PrescriptionParameters{});
}

TEST(PrescriptionEngineTest, SentencesAreSpreadOverTheParagraphs) {
    // The first paragraphs take the remainder, 7 over 3 being 3 + 2 + 2. No paragraph is left
    // empty, so 3 sentences fill only 3 of 5, and counts of 0 are raised to 1.
    const std::tuple<int, int, int, int, std::vector<std::size_t>> cases[] = {
        {0, 0, 2, 6, {1}}, {3, 5, 2, 6, {1, 1, 1}}, {7, 3, 2, 6, {3, 2, 2}}};
    for (const auto& [sentences, paragraphs, lo, hi, shape] : cases) {
        PrescriptionEngine text = prescriptionEngine();
        text.sentences = sentences;
        text.paragraphs = paragraphs;
        std::vector<std::size_t> sizes;
        for (const auto& paragraph : text.makeText())
            sizes.push_back(paragraph.size());
        EXPECT_EQ(sizes, shape) << sentences << " over " << paragraphs;
    }
}

TEST(PrescriptionEngineTest, WordCountsFollowTheMixOfTheSeed) {
    PrescriptionEngine text = prescriptionEngine();
    text.sentences = 2;
    text.paragraphs = 1;
    text.wordsPerSentenceMin = 2;
    text.wordsPerSentenceMax = 6;
    // As an unsigned 64-bit value −1 has all bits set, which is the ~0ULL passed to mix below.
    text.seed = -1;
    // Works out the expected number for sentence k apart from the engine. The product is formed
    // before the XOR with the seed, and the arithmetic wraps at 64 bits.
    const auto mix = [](std::uint64_t k, std::uint64_t seed) {
        std::uint64_t x = ((0x12345678 + k) * 0x9E3779B97F4A7C15 ^ seed) + 0x9E3779B97F4A7C15;
        std::uint64_t z = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    };
    const auto words = text.makeText().front();
    // The remainder by 6 − 2 + 1 = 5 is 0 to 4, so a sentence gets 2 to 6 words.
    EXPECT_EQ(words[0], 2 + static_cast<int>(mix(0, ~0ULL) % 5));
    EXPECT_EQ(words[1], 2 + static_cast<int>(mix(1, ~0ULL) % 5));
    text.wordsPerSentenceMin = 5;
    text.wordsPerSentenceMax = 2;
    // A minimum above the maximum gives way to it, so 5 and 2 leave only 2.
    EXPECT_EQ(text.makeText().front(), (std::vector<int>{2, 2}));
    text.wordsPerSentenceMin = 0;
    text.wordsPerSentenceMax = 0;
    EXPECT_EQ(text.makeText().front(), (std::vector<int>{1, 1}));
}

TEST(PrescriptionEngineTest, TheSameSeedWritesTheSameTextInsideTheMargins) {
    const PrescriptionEngine writing = prescriptionEngine();
    const platform::Path first = test::draw(writing);
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(test::pathDigest(first), test::pathDigest(test::draw(writing)));
    PrescriptionEngine other = writing;
    other.seed = 1;
    EXPECT_NE(test::pathDigest(first), test::pathDigest(test::draw(other)));
    const platform::Rect box = first.boundingBox();
    EXPECT_GE(box.minY(), test::kA4Drawable.minY());
    EXPECT_LE(box.maxY(), test::kA4Drawable.maxY());
}

TEST(PrescriptionEngineTest, CountsFromADocumentAreBounded) {
    PrescriptionEngine writing = prescriptionEngine();
    writing.sentences = 1'000'000'000;
    writing.wordsPerSentenceMin = 1'000'000'000;
    writing.wordsPerSentenceMax = 1'000'000'000;
    writing.paragraphs = 1'000'000'000;
    const auto text = writing.makeText();
    EXPECT_EQ(text.size(), std::size_t{PrescriptionEngine::kMaxParagraphs});
    // Holds only while the sentence cap is a multiple of the paragraph cap, since a remainder
    // would give the first paragraph one more.
    EXPECT_EQ(text.front().size(), std::size_t{PrescriptionEngine::kMaxSentences / PrescriptionEngine::kMaxParagraphs});
    EXPECT_EQ(text.front().front(), PrescriptionEngine::kMaxWordsPerSentence);
}

TEST(PrescriptionEngineTest, DegenerateOrCancelledTextsDrawNothing) {
    PrescriptionEngine noHeight = prescriptionEngine();
    noHeight.xHeightMM = 0;
    EXPECT_TRUE(test::draw(noHeight).isEmpty());
    EXPECT_TRUE(test::draw(prescriptionEngine(), {}).isEmpty());
    EXPECT_TRUE(
        test::draw(prescriptionEngine(), {0, 0, 60, 500}).isEmpty());  // narrower than 4 x-heights and two margins
    PrescriptionEngine many = prescriptionEngine();
    many.sentences = 1000;
    many.xHeightMM = 0.5;
    EXPECT_TRUE(many.generatePath(test::kA4Drawable, test::cancelledToken()).isEmpty());
}

}  // namespace
}  // namespace penloom
