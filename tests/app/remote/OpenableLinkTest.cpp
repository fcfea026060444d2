#include "Penloom/remote/OpenableLink.h"

#include "Penloom/app/remote/RemoteMessageBanner.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace penloom {
namespace {

// The banner opens the parts of the one reading that decided to show the button. The toolkit's strict reading of the
// same text must agree with it part for part, or a reader could take the link to another host than the one checked.
TEST(OpenableLinkTest, EveryLinkShownOpensTheHostItWasShownFor) {
    const char* links[] = {
        "https://example.org/news",        "https://example.org/news?a=1&b=%C3%A9#top",
        "http://127.0.0.1:8080/x",         "https://example.org/a(b)!$'*+,;=:@~",
        "https://example.com/?q=<script>", "https://a..b/",
        "https://example.com\\@evil.com",  "https://example.com/a b",
        "https://example.com/%zz",         "https://example.com/#a#b",
        "https://example.com/[x]",         "https://exa_mple.com/",
        "https://example.com/{x}",         "https://example.com/\"",
        "https://example.com/|",           "https://example.com/^",
        "https://example.com/`",           "https://bücher.example/",
        "https://exa%41mple.com/",         "https:///example.com",
        "https://example.com:/x",          "https://user:pw@example.com/",
        "HTTPS://Example.ORG",             "https://example.com?q#f",
        "http://example.com:0/",           "https://example.com:65535/a/%2F/b",
        "https://017.0.0.1/",              "https://0x7f.1/",
    };
    for (const char* link : links) {
        SCOPED_TRACE(link);
        const std::optional<OpenableLink> shown = openableLink(link);
        if (!shown)
            continue;
        const QUrl opened = RemoteMessageBanner::urlToOpen(*shown);
        EXPECT_TRUE(opened.isValid()) << opened.errorString().toStdString();
        EXPECT_TRUE(opened.scheme() == "https" || opened.scheme() == "http");
        EXPECT_FALSE(opened.host().isEmpty());
        // The host opened is the host checked, as written (host names compare without case).
        EXPECT_EQ(opened.host().toStdString(), QString::fromStdString(shown->host).toLower().toStdString());
        const QUrl read(QString::fromStdString(link), QUrl::StrictMode);
        EXPECT_TRUE(read.isValid()) << read.errorString().toStdString();
        EXPECT_EQ(read.host().toStdString(), opened.host().toStdString());
        EXPECT_EQ(read.port(), opened.port());
        EXPECT_EQ(read.toString(QUrl::FullyEncoded).toStdString(), opened.toString(QUrl::FullyEncoded).toStdString());
    }
    for (const char* refused : {"https://example.com/?q=<script>", "https://a..b/", "https://example.com\\@evil.com",
                                "https://exa%41mple.com/", "https:///example.com", "https://example.com:/x",
                                "https://user:pw@example.com/"})
        EXPECT_EQ(openableLink(refused), std::nullopt) << refused;
}

// An IPv4 reader takes a host that ends in a number for an address, in decimal, octal ("017") or hex ("0x7f"), with
// one to four parts: the check would pass "017.0.0.1" and the browser open 15.0.0.1. Only the dotted quad is
// shown, which every reader takes as written; other numeric hosts are refused.
TEST(OpenableLinkTest, ANumericHostIsShownOnlyAsTheDottedQuadThatIsOpened) {
    struct Case {
        const char* link;
        bool shown;
    };
    const Case cases[] = {
        {"https://127.0.0.1/", true},
        {"http://0.0.0.0:8080/", true},
        {"https://255.255.255.255/", true},
        {"https://10.1.2.3/a", true},
        {"https://1.example/", true},   // a number first, a name last: a host name
        {"https://example.1x/", true},  // not a number
        {"https://0x7f.1/", false},
        {"https://0x7f.0.0.1/", false},
        {"https://0X7F.0.0.1/", false},
        {"https://017.0.0.1/", false},  // octal: 15.0.0.1
        {"https://00.0.0.0/", false},
        {"https://09.0.0.1/", false},
        {"https://2130706433/", false},  // one number: 127.0.0.1
        {"https://0/", false},
        {"https://0x/", false},
        {"https://127.1/", false},  // two parts: 127.0.0.1
        {"https://127.0.1/", false},
        {"https://1.2.3.4.5/", false},
        {"https://256.0.0.1/", false},
        {"https://1.2.3.0400/", false},
        {"https://example.123/", false},  // ends in a number: an address to a browser, and not a valid one
        {"https://example.0x10/", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        const std::optional<OpenableLink> link = openableLink(c.link);
        EXPECT_EQ(link.has_value(), c.shown);
        if (link) {
            EXPECT_EQ(RemoteMessageBanner::urlToOpen(*link).host().toStdString(), link->host);
        }
    }
}

// What the link is taken apart into, checked against the URL grammar by hand.
TEST(OpenableLinkTest, TakesALinkApartIntoItsParts) {
    const std::optional<OpenableLink> link = openableLink("HTTP://Example.org:8080/a/b%20c?x=1&y=2#part");
    ASSERT_TRUE(link);
    EXPECT_EQ(link->text, "HTTP://Example.org:8080/a/b%20c?x=1&y=2#part");
    EXPECT_EQ(link->scheme, "http");
    EXPECT_EQ(link->host, "Example.org");
    EXPECT_EQ(link->port, 8080);
    EXPECT_EQ(link->path, "/a/b%20c");
    EXPECT_EQ(link->query, "x=1&y=2");
    EXPECT_EQ(link->fragment, "part");

    const std::optional<OpenableLink> bare = openableLink("https://example.org");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->path, "");
    EXPECT_EQ(bare->port, std::nullopt);
    EXPECT_EQ(bare->query, std::nullopt);
    EXPECT_EQ(bare->fragment, std::nullopt);
    EXPECT_EQ(RemoteMessageBanner::urlToOpen(*bare).toString(QUrl::FullyEncoded).toStdString(), "https://example.org");
}

}  // namespace
}  // namespace penloom
