/*
 * Checks that an observer hears only later changes while a subscriber first gets the present
 * value.
 */
#include "platform/system/Published.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

TEST(PublishedTest, ObserversHearOfRealChangesAndSubscribersAlsoOfThePresentValue) {
    Published<int> number(1);
    std::vector<int> changes;
    std::vector<int> values;
    Connection observer = number.onChange([&](int value) { changes.push_back(value); });
    const Connection subscriber = number.subscribe([&](int value) { values.push_back(value); });

    number.set(2);
    // Setting an equal value is no change, so 2 appears once in both lists.
    number.set(2);
    observer.disconnect();
    number.set(3);

    EXPECT_THAT(changes, ElementsAre(2));
    EXPECT_THAT(values, ElementsAre(1, 2, 3));
}

}  // namespace
}  // namespace platform
