/*
 * Selects a search result whose page the browser does not have, and checks the state this leaves.
 */
#include "OrvaneCore/documentation/DocumentationBrowser.h"

#include "tests/support/DocumentationFixtures.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

TEST(DocumentationBrowserTest, AResultOfAnUnknownPageClearsTheSelectionAndStaysPending) {
    DocumentationBrowser browser(test::fixturePages(), std::make_shared<test::PageFolder>());
    browser.selectDefaultPage();
    browser.searchText.set("ink");

    browser.selectSearchResult({.anchorID = "other#1", .pageID = "other"});

    // The default page must not stay selected, though the anchor is already kept for scrolling.
    EXPECT_EQ(browser.selectedPageID.value(), std::nullopt);
    EXPECT_EQ(browser.scrollTarget.value(), "other#1");
    EXPECT_EQ(browser.searchText.value(), "");
}

}  // namespace
}  // namespace orvane
