/*
 * Checks the hand-over between a window that asks for a pattern and the browser that picks one.
 * open stores a handler and returns a Request that stands for it; pick calls the waiting handler
 * and uses it up. At most one handler waits at a time, and it waits only while its Request lives,
 * so each test keeps the returned object in a variable. The session is declared first and so
 * outlives its requests.
 */
#include "Penloom/browser/model/PatternBrowserSession.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace penloom {
namespace {

using Pick = std::pair<PatternKind, std::int64_t>;

TEST(PatternBrowserSessionTest, PickCallsTheWaitingHandlerOnce) {
    PatternBrowserSession session;
    std::vector<Pick> picks;
    const auto request = session.open([&](PatternKind kind, std::int64_t index) { picks.emplace_back(kind, index); });
    EXPECT_TRUE(session.isWaiting());
    session.pick(PatternKind::spiral, 2);
    EXPECT_FALSE(session.isWaiting());
    session.pick(PatternKind::maze, 0);  // reopened without a new request: nothing
    // Comparing the whole list shows both that the arguments arrive unchanged and that the second
    // pick added nothing.
    EXPECT_EQ(picks, (std::vector<Pick>{{PatternKind::spiral, 2}}));
}

TEST(PatternBrowserSessionTest, OnlyTheLastOpenerIsCalled) {
    PatternBrowserSession session;
    int first = 0;
    int second = 0;
    // Its request stays alive throughout, so the first handler is silent because it was replaced,
    // not because it was withdrawn.
    const auto one = session.open([&](PatternKind, std::int64_t) { ++first; });
    const auto two = session.open([&](PatternKind, std::int64_t) { ++second; });
    session.pick(PatternKind::spiral, 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(PatternBrowserSessionTest, HandlerGoesWithItsOpener) {
    PatternBrowserSession session;
    int calls = 0;
    {
        const auto request = session.open([&](PatternKind, std::int64_t) { ++calls; });
        EXPECT_TRUE(session.isWaiting());
    }  // the document window that asked has closed
    EXPECT_FALSE(session.isWaiting());
    session.pick(PatternKind::spiral, 1);
    EXPECT_EQ(calls, 0);
}

TEST(PatternBrowserSessionTest, AnEarlierOpenerGoingLeavesTheLaterHandler) {
    PatternBrowserSession session;
    int later = 0;
    // Held in an optional so that it can be destroyed in the middle of the test. A request going
    // away may withdraw only its own handler, never one that has since taken its place.
    std::optional<PatternBrowserSession::Request> earlier = session.open([](PatternKind, std::int64_t) {});
    const auto current = session.open([&](PatternKind, std::int64_t) { ++later; });
    earlier.reset();
    EXPECT_TRUE(session.isWaiting());
    session.pick(PatternKind::spiral, 0);
    EXPECT_EQ(later, 1);
}

TEST(PatternBrowserSessionTest, HandlerMayOpenAgainFromItsPick) {
    PatternBrowserSession session;
    PatternBrowserSession::Request again;
    int calls = 0;
    auto request = session.open([&](PatternKind, std::int64_t) {
        ++calls;
        // This runs inside pick, so the spent handler has to be cleared before it is called;
        // clearing it afterwards would wipe out the one opened here.
        again = session.open([&](PatternKind, std::int64_t) { ++calls; });
    });
    session.pick(PatternKind::spiral, 0);
    request.reset();  // the first request is spent; the new one still waits
    EXPECT_TRUE(session.isWaiting());
    session.pick(PatternKind::spiral, 0);
    EXPECT_EQ(calls, 2);
}

TEST(PatternBrowserSessionTest, ReplacingAStoredRequestWithdrawsItsHandler) {
    PatternBrowserSession session;
    int calls = 0;
    PatternBrowserSession::Request stored = session.open([&](PatternKind, std::int64_t) { ++calls; });
    PatternBrowserSession::Request moved = std::move(stored);
    EXPECT_TRUE(session.isWaiting());  // moving keeps it waiting
    // Assigning an empty request over a live one has the same effect as destroying it.
    moved = PatternBrowserSession::Request();
    EXPECT_FALSE(session.isWaiting());
    session.pick(PatternKind::spiral, 0);
    EXPECT_EQ(calls, 0);
}

TEST(PatternBrowserSessionTest, SharedSessionIsOne) {
    EXPECT_EQ(&PatternBrowserSession::shared(), &PatternBrowserSession::shared());
}

}  // namespace
}  // namespace penloom
