/*
 * Checks redirected() without a network: which address the next request gets and whether it keeps
 * the caller's key.
 */
#include "platform/net/Redirect.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Builds a GET with a key and a 302 answer, and returns the request that would follow.
HttpRequest follow(const std::string& from, const std::string& location) {
    return redirected({from, "GET", {{"X-API-Key", "k"}}}, {302, {{"Location", location}}});
}

TEST(RedirectTest, KeysStayWithTheirServer) {
    struct Case {
        const char* from;
        const char* location;
        bool keepsKey;
    };
    const Case cases[] = {
        {"https://a.test/", "/next", true},           {"http://a.test/", "https://a.test/", true},
        {"https://a.test/", "http://a.test/", false}, {"https://a.test/", "https://a.test:8443/", false},
        {"https://a.test/", "//b.test/", false},      {"https://a.test/", "https://a.test@b.test/", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(follow(c.from, c.location).headers.contains("X-API-Key"), c.keepsKey) << c.location;
}

// The user name and password carry over to a relative location but not to one naming another host.
// Existing escapes such as %2F stay as they are; just the space is encoded.
TEST(RedirectTest, ResolvesTheLocationWithoutChangingIt) {
    const std::pair<const char*, const char*> cases[] = {
        {"../up", "https://user:pw@a.test/up"},
        {"//b.test/x", "https://b.test/x"},
        {"https://b.test/a%2Fb?sig=a%2Bb&c=d", "https://b.test/a%2Fb?sig=a%2Bb&c=d"},
        {"https://b.test/two words", "https://b.test/two%20words"},
    };
    for (const auto& [location, expected] : cases)
        EXPECT_EQ(follow("https://user:pw@a.test/dir/file", location).url, expected);
}

}  // namespace
}  // namespace platform
