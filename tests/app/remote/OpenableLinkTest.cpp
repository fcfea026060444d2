#include "Penloom/remote/OpenableLink.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace penloom {
namespace {

// The banner opens a link through the toolkit's strict parse: every link that gets a button must pass it, or the
// button does nothing.
TEST(OpenableLinkTest, EveryLinkShownIsOneTheToolkitOpens) {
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
    };
    for (const char* link : links) {
        SCOPED_TRACE(link);
        if (const std::optional<std::string> opened = openableLink(link)) {
            const QUrl url(QString::fromStdString(*opened), QUrl::StrictMode);
            EXPECT_TRUE(url.isValid()) << url.errorString().toStdString();
            EXPECT_TRUE(url.scheme() == "https" || url.scheme() == "http");
            EXPECT_FALSE(url.host().isEmpty());
        }
    }
    for (const char* refused : {"https://example.com/?q=<script>", "https://a..b/", "https://example.com\\@evil.com"})
        EXPECT_EQ(openableLink(refused), std::nullopt) << refused;
}

}  // namespace
}  // namespace penloom
