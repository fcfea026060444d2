/*
 * Indexes small pages and checks which sections a query finds, in what order and with what
 * snippet. Indexing goes on through the main queue, so a test starts a build and then lets it
 * settle; one that only drains the queue sees the engine halfway. Expected anchors name a page and
 * a section number counted from zero.
 */
#include "OrvaneCore/documentation/search/DocumentationSearchEngine.h"

#include "platform/system/MainQueue.h"
#include "tests/support/DocumentationFixtures.h"
#include "tests/support/MainLoop.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using namespace testing;

/// The snippet with its bold runs in brackets.
std::string marked(const Snippet& snippet) {
    std::string text = snippet.text;
    // Goes from the last run to the first, and sets the closing bracket before the opening one, so
    // that no insertion shifts an offset still to be used: "aaa" with the run 0 to 2 becomes
    // "aa]a", then "[aa]a".
    for (auto run = snippet.boldRuns.rbegin(); run != snippet.boldRuns.rend(); ++run)
        text.insert(run->end, "]").insert(run->begin, "[");
    return text;
}

/// `count` characters of three bytes and two code points each.
std::string filler(std::size_t count) {
    std::string text;
    while (count-- > 0)
        text += "o\u0308";
    return text;
}

struct DocumentationSearchEngineTest : Test {
    std::shared_ptr<test::PageFolder> folder = std::make_shared<test::PageFolder>();
    DocumentationSearchEngine engine;

    void build(std::vector<DocumentationPage> pages) {
        engine.build(std::move(pages), folder);
        test::settle();
    }

    std::vector<std::string> anchors(std::string_view query) const {
        std::vector<std::string> found;
        for (const DocumentationSearchResult& result : engine.search(query))
            found.push_back(result.anchorID);
        return found;
    }
};

TEST_F(DocumentationSearchEngineTest, RanksHeadingOverTitleOverBodyThenInReadingOrder) {
    build({folder->add("A", "# a\nink\n# b\nnone\n# ink\nnone\n# ink\nink\n# c\nink"), folder->add("B", "ink"),
           folder->add("Ink", "# a\nnone\n# b\nink\n# ink\nnone\n# ink\nink\n# c")});

    // A heading match outweighs title and body together: A#2 has just the heading and still
    // precedes Ink#1, which has the other two. Ink#0 and Ink#4 match by title alone and keep their
    // reading order.
    EXPECT_THAT(anchors(" INK\n"),
                ElementsAre("Ink#3", "Ink#2", "A#3", "A#2", "Ink#1", "Ink#0", "Ink#4", "A#0", "A#4", "B#0"));
    EXPECT_THAT(anchors(" \n"), IsEmpty());
}

TEST_F(DocumentationSearchEngineTest, SearchesThePlainTextWithItsPlaceholdersFilled) {
    build(test::fixturePages());

    EXPECT_THAT(anchors("creme verge"), ElementsAre("guide#2"));
    EXPECT_THAT(anchors("grossere"), ElementsAre("pens#1"));
    EXPECT_THAT(anchors("万年"), ElementsAre("pens#1"));
    EXPECT_THAT(anchors("stack of layers"), ElementsAre("guide#1"));
    EXPECT_THAT(anchors("copyright 2026"), ElementsAre("licence#0"));
    EXPECT_THAT(anchors("{app}"), IsEmpty());
    EXPECT_THAT(anchors("example.com/reference"), IsEmpty());
}

TEST_F(DocumentationSearchEngineTest, TheTitleAndTheHeadingStandInForWhatASectionLacks) {
    build(test::fixturePages());

    const auto preamble = engine.search("welcome");
    ASSERT_THAT(preamble, SizeIs(1));
    // Text before the first heading has none of its own, so the page title is given.
    EXPECT_EQ(preamble[0].heading, "Guide");
    EXPECT_THAT(engine.search("holders"),
                ElementsAre(DocumentationSearchResult{
                    "pens#2", "pens", "Pens and ink", "Pen holders", {"Pen holders", {{4, 11}}}}));
}

TEST_F(DocumentationSearchEngineTest, SnippetsKeepTheirContextInCharactersAndMarkEveryMatch) {
    // A snippet reaches 40 characters before the first match and 140 beyond it; without a match in
    // the body it is the first 180. With 139 characters between two matches, the second is cut
    // after one letter and so not marked. Counting bytes or code points would cut the filler
    // elsewhere.
    const std::pair<std::string, std::string> cases[] = {
        {"Ää and AA", "[Ää] and [AA]"},
        {"aaa", "[aa]a"},
        {filler(40) + "aa" + filler(140), filler(40) + "[aa]" + filler(140)},
        {filler(41) + "aa" + filler(141), "…" + filler(40) + "[aa]" + filler(140) + "…"},
        {"aa" + filler(138) + "aaz", "[aa]" + filler(138) + "[aa]…"},
        {"aa" + filler(139) + "aa", "[aa]" + filler(139) + "a…"},
        {filler(180), filler(180)},
        {filler(181), filler(180) + "…"},
    };
    for (const auto& [body, expected] : cases) {
        DocumentationSearchEngine fresh;
        // The heading matches in every case, so a body without "aa" still yields a result.
        fresh.build({folder->add("Page", "# aa\n" + body)}, folder);
        test::settle();
        EXPECT_EQ(marked(fresh.search("aa").at(0).snippet), expected);
    }
}

TEST_F(DocumentationSearchEngineTest, AnswersNothingUntilEveryPageIsIndexedAndIndexesEachOnce) {
    int completions = 0;
    engine.build(test::fixturePages(), folder, "nl", [&] { ++completions; });
    platform::MainQueue::drain();
    EXPECT_FALSE(engine.isReady());
    EXPECT_THAT(anchors("welcome"), IsEmpty());

    test::settle();
    build({folder->add("Late", "welcome")});

    // The second build is ignored: "Late" is neither read nor found.
    EXPECT_TRUE(engine.isReady());
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(anchors("welcome"), ElementsAre("guide#0"));
    EXPECT_THAT(folder->requests, ElementsAre("nl", "nl", "nl"));
}

TEST_F(DocumentationSearchEngineTest, ACancelledBuildLeavesNothingBehind) {
    // A cancelled build must not report completion, and unlike a finished one it allows another.
    engine.build(test::fixturePages(), folder, {}, [] { ADD_FAILURE(); });
    platform::MainQueue::drain();
    engine.cancelBuild();
    test::settle();
    EXPECT_FALSE(engine.isReady());

    build(test::fixturePages());
    EXPECT_THAT(anchors("welcome"), ElementsAre("guide#0"));
}

TEST_F(DocumentationSearchEngineTest, AMissingPageIsFoundByItsErrorAndABlankOneNotAtAll) {
    build({{.pageID = "gone", .filename = "Gone", .title = "Gone"}, folder->add("Blank", " \n")});

    // The error message is indexed as the page's text; a blank page has no section that could
    // carry its title.
    EXPECT_THAT(anchors("not found"), ElementsAre("gone#0"));
    EXPECT_THAT(anchors("blank"), IsEmpty());
}

}  // namespace
}  // namespace orvane
