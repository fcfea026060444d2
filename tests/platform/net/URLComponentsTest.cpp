/*
 * Checks parsing a URL into components and writing it back, and which texts and components are
 * refused.
 */
#include "platform/net/URLComponents.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(URLComponentsTest, WritesBackWhatItRead) {
    for (const std::string url :
         {"https://a.test/", "http://u:p@10.0.0.2:8080/a%20b/c?x=1&y#top", "http://[::1]:5000/v1"})
        EXPECT_EQ(URLComponents::parse(url).value().url(), url);
}

TEST(URLComponentsTest, RejectsWhatIsNoAbsoluteURL) {
    using namespace std::string_literals;
    // The string literals keep the null byte, which a plain C string would end at. Port 99999
    // exceeds the maximum of 65535.
    for (const std::string& text :
         {""s, "/path"s, "http://"s, "http://my plotter/"s, "http://a:99999/"s, "http://a/\0b"s})
        EXPECT_EQ(URLComponents::parse(text), std::nullopt) << text;
}

TEST(URLComponentsTest, EncodesPathAndQuerySoThatTheyCannotChangeTheAddress) {
    URLComponents components{.scheme = "https", .host = "a.test"};
    components.setPath("/a b?#");
    // An item without a value is written without an equals sign, and é becomes its two UTF-8
    // bytes.
    components.setQueryItems({{"q", "1&2=é"}, {"flag"}});
    EXPECT_EQ(components.url(), "https://a.test/a%20b%3F%23?q=1%262%3D%C3%A9&flag");

    // Without a leading slash the path would run into the host and turn a.test into a user name.
    components.setPath("@evil.test");
    EXPECT_EQ(components.url(), std::nullopt);
    EXPECT_EQ((URLComponents{.scheme = "https", .percentEncodedPath = "/evil.test"}.url()), std::nullopt);
}

}  // namespace
}  // namespace platform
