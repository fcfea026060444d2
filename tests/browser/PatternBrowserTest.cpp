/*
 * Checks the pattern browser at three levels: its view with cards, search and grouping, its
 * thumbnails, and the window that hands a pick to a waiting session. The view reports a pick
 * through the callback given to its constructor, as a kind and a zero-based preset index.
 * Searching and grouping rebuild what cards() and headings() return, so the tests ask for them
 * again after each change.
 */
#include "Penloom/browser/PatternBrowserCard.h"
#include "Penloom/browser/PatternBrowserThumbnail.h"
#include "Penloom/browser/PatternBrowserView.h"
#include "Penloom/browser/PatternBrowserWindow.h"
#include "Penloom/browser/model/PatternBrowserSession.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "tests/support/MainLoop.h"

#include <QLineEdit>
#include <QToolButton>
#include <gtest/gtest.h>

namespace penloom {
namespace {

using Pick = std::pair<PatternKind, std::int64_t>;

// Looks only through the cards listed at the moment, so the result is null for a kind that the
// search has filtered out.
PatternBrowserCard* cardOf(const PatternBrowserView& view, PatternKind kind) {
    for (PatternBrowserCard* card : view.cards())
        if (card->kind() == kind)
            return card;
    return nullptr;
}

TEST(PatternBrowserTest, ListsEveryAvailableKindWithAThumbnailPerPreset) {
    PatternBrowserView view({});
    view.resize(980, 720);
    const auto kinds = PatternConfigCodingRegistry::availableKinds();
    EXPECT_EQ(view.cards().size(), kinds.size());
    for (const PatternKind kind : kinds) {
        const PatternBrowserCard* card = cardOf(view, kind);
        ASSERT_NE(card, nullptr) << platform::caseName(kind);
        EXPECT_EQ(card->thumbnails().size(), PatternConfigCodingRegistry::presets(kind).size());
    }
    EXPECT_FALSE(view.headings().isEmpty());
    // The view starts out grouped by mathematical family, and its headings are shown in upper
    // case.
    EXPECT_EQ(view.headings().front(), QString::fromStdString(localizedName(MathFamily::curves)).toUpper());
}

TEST(PatternBrowserTest, SearchFiltersAndClearShowsEveryKindAgain) {
    PatternBrowserView view({});
    const std::size_t all = view.cards().size();
    EXPECT_FALSE(view.clearButton()->isVisibleTo(&view));
    view.searchField()->setText(QStringLiteral("   "));
    EXPECT_TRUE(view.clearButton()->isVisibleTo(&view));  // spaces are a query, yet list everything
    EXPECT_EQ(view.cards().size(), all);
    view.searchField()->setText(QString::fromStdString(localizedName(PatternKind::spiral)));
    // Other kinds may match the same word, so the test asks only for fewer cards than before and
    // for the spiral among them.
    EXPECT_LT(view.cards().size(), all);
    EXPECT_NE(cardOf(view, PatternKind::spiral), nullptr);
    view.searchField()->setText(QStringLiteral("qqxxzzy no such pattern"));
    EXPECT_TRUE(view.cards().empty());
    EXPECT_TRUE(view.headings().isEmpty());
    EXPECT_TRUE(view.isShowingNoResults());
    view.clearButton()->click();
    EXPECT_EQ(view.query(), QString());
    EXPECT_FALSE(view.clearButton()->isVisibleTo(&view));
    EXPECT_EQ(view.cards().size(), all);
    EXPECT_FALSE(view.isShowingNoResults());
}

TEST(PatternBrowserTest, GroupingChangesTheSections) {
    PatternBrowserView view({});
    view.setGrouping(BrowserGrouping::alphabetical);
    // Alphabetical order puts all patterns into a single section, so exactly one heading is left.
    EXPECT_EQ(view.headings(),
              QStringList{QString::fromStdString(localizedString("Pattern.Browser.allPatternsSection")).toUpper()});
    view.setGrouping(BrowserGrouping::visualStyle);
    EXPECT_GT(view.headings().size(), 1);
}

TEST(PatternBrowserTest, ClickingTheThirdThumbnailPicksIndexTwo) {
    std::vector<Pick> picks;
    PatternBrowserView view([&](PatternKind kind, std::int64_t index) { picks.emplace_back(kind, index); });
    const PatternBrowserCard* card = cardOf(view, PatternKind::spiral);
    ASSERT_NE(card, nullptr);
    ASSERT_GE(card->thumbnails().size(), 3u);
    PatternBrowserThumbnail* third = card->thumbnails()[2];
    // The tooltip counts presets from one while the callback counts from zero: the third thumbnail
    // mentions 3 and reports index 2.
    EXPECT_TRUE(third->toolTip().contains(QStringLiteral("3")));
    third->click();
    // Comparing the whole list also shows that one click reports exactly one pick.
    EXPECT_EQ(picks, (std::vector<Pick>{{PatternKind::spiral, 2}}));
}

TEST(PatternBrowserTest, ThumbnailShowsItsImageOnceReady) {
    PatternBrowserView view({});
    PatternBrowserThumbnail* thumbnail = cardOf(view, PatternKind::spiral)->thumbnails()[0];
    EXPECT_FALSE(thumbnail->hasImage());  // asks the service
    // The image arrives later, so the main loop has to run until it is there; checking again at
    // once would fail.
    ASSERT_TRUE(test::runUntil([&] { return thumbnail->hasImage(); }));
}

TEST(PatternBrowserTest, WindowPickGoesToTheWaitingOpenerAndCloses) {
    PatternBrowserSession session;
    std::vector<Pick> picks;
    const auto request = session.open([&](PatternKind kind, std::int64_t index) { picks.emplace_back(kind, index); });
    PatternBrowserWindow window(session);
    window.show();
    cardOf(window.browser(), PatternKind::spiral)->thumbnails()[1]->click();
    EXPECT_EQ(picks, (std::vector<Pick>{{PatternKind::spiral, 1}}));
    EXPECT_FALSE(window.isVisible());
    // The pick uses up the opener's request, which is why a second pick below leaves the list at
    // one entry.
    EXPECT_FALSE(session.isWaiting());
    window.show();
    cardOf(window.browser(), PatternKind::spiral)->thumbnails()[0]->click();  // nobody waits: it only closes
    EXPECT_EQ(picks.size(), 1u);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace penloom
