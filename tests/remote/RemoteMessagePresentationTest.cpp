/*
 * Turns decoded messages into what is shown to the user and checks the choice of text, the link
 * button, whether the message can be dismissed and its symbol. decoded() builds a RemoteMessage
 * from JSON, and RemoteMessagePresentation::of() combines it with a list of preferred languages.
 * Button title and address appear together or not at all.
 */
#include "Penloom/remote/RemoteMessagePresentation.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

// Both arguments are pasted in as raw JSON, so they must be complete objects with their own
// braces.
RemoteMessage decoded(const std::string& content, const std::string& display = R"({"type": "alert"})") {
    return platform::decodeJson<RemoteMessage>(R"({"id": 1, "content": )" + content + R"(, "display": )" + display +
                                               "}");
}

TEST(RemoteMessagePresentationTest, PicksTheTextOfTheFirstLanguageTheMessageHas) {
    const std::map<std::string, std::string> texts{{"de", "Hallo"}, {"en", "Hello"}, {"pt_BR", "Olá"}};
    struct Case {
        std::vector<std::string> languages;
        const char* text;
    };
    // An exact key wins, as with "pt_BR"; otherwise region and encoding are cut off, so "de_AT"
    // and "de_DE.UTF-8" both find "de". "pt-BR" with a hyphen matches no key and ends at English,
    // as does an empty list. A later preference goes before English: "fr_FR" finds nothing, then
    // "de" gives "Hallo".
    const Case cases[] = {
        {{"de_AT"}, "Hallo"},       {{"pt_BR"}, "Olá"},          {{"pt-BR"}, "Hello"},
        {{"fr_FR", "de"}, "Hallo"}, {{"fr_FR"}, "Hello"},        {{}, "Hello"},
        {{"de_DE.UTF-8"}, "Hallo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(textInLanguage(texts, c.languages), c.text);
    }
    // With neither the wanted language nor English there, a text the message does have is better
    // than none; an empty map gives an empty string.
    EXPECT_EQ(textInLanguage({{"fr", "Salut"}}, {"de"}), "Salut");
    EXPECT_EQ(textInLanguage({}, {"de"}), "");
}

TEST(RemoteMessagePresentationTest, OffersTheLinkOnlyForAWebAddressWithATitle) {
    const std::string base = R"("title": {"en": "T"}, "body": {"en": "B"})";
    struct Case {
        std::string extra;
        bool hasLink;
    };
    // Title and web address are both needed. A title without any translation counts as no title,
    // so the button disappears even though the address is good.
    const Case cases[] = {
        {R"(, "urlButtonTitle": {"en": "Read"}, "urlButtonURL": "https://example.org/news")", true},
        {R"(, "urlButtonTitle": {"en": "Read"}, "urlButtonURL": "file:///etc/passwd")", false},
        {R"(, "urlButtonTitle": {"en": "Read"}, "urlButtonURL": "ftp://example.org/news")", false},
        {R"(, "urlButtonURL": "https://example.org/news")", false},
        {R"(, "urlButtonTitle": {}, "urlButtonURL": "https://example.org/news")", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        const auto presentation = RemoteMessagePresentation::of(decoded("{" + base + c.extra + "}"), {"en"});
        EXPECT_EQ(presentation.buttonURL.has_value(), c.hasLink);
        EXPECT_EQ(presentation.buttonTitle.has_value(), c.hasLink);
    }
}

// Only a link that opening takes gets a button: the strict parse of the opening and the lenient one of the network
// library once disagreed about the last three.
TEST(RemoteMessagePresentationTest, OffersNoButtonForALinkThatWouldNotOpen) {
    for (const char* link :
         {"mailto:news@example.org", "javascript:alert(1)", "file:///etc/passwd", "smb://host/share",
          "https://user@example.org/", "https://example.com/?q=<script>", "https://a..b/",
          "https://example.com\\@evil.com", "https://example.com/a b", "https://example.com/%zz",
          "https://example.com/#a#b", "https:example.com", "https://-a.example/", "https://exa%41mple.com/",
          "https:///example.com", "https://example.com:99999/", "https://example.com:-1/", "https://:443/"}) {
        SCOPED_TRACE(link);
        const auto presentation = RemoteMessagePresentation::of(
            decoded(
                R"({"title": {"en": "T"}, "body": {"en": "B"}, "urlButtonTitle": {"en": "Read"}, "urlButtonURL": )" +
                platform::JsonValue(link).dump() + "}"),
            {"en"});
        EXPECT_EQ(presentation.buttonURL, std::nullopt);
        EXPECT_EQ(presentation.buttonTitle, std::nullopt);
    }
    for (const char* link :
         {"https://example.org/news?a=1&b=%C3%A9#top", "http://127.0.0.1:8080/x", "HTTPS://Example.ORG"}) {
        SCOPED_TRACE(link);
        const auto presentation = RemoteMessagePresentation::of(
            decoded(
                R"({"title": {"en": "T"}, "body": {"en": "B"}, "urlButtonTitle": {"en": "Read"}, "urlButtonURL": ")" +
                std::string(link) + R"("})"),
            {"en"});
        ASSERT_TRUE(presentation.buttonURL);
        EXPECT_EQ(presentation.buttonURL->text, link);
    }
}

TEST(RemoteMessagePresentationTest, OnlyAnExplicitFalseKeepsTheMessage) {
    const std::string content = R"({"title": {"en": "T"}, "body": {"en": "B"}})";
    // No display setting for dismissal is given here, and the message can be dismissed. The empty
    // language list does no harm, since the English text is used.
    EXPECT_TRUE(RemoteMessagePresentation::of(decoded(content), {}).isDismissable);
    EXPECT_TRUE(RemoteMessagePresentation::of(decoded(content, R"({"type": "alert", "isDismissable": true})"), {})
                    .isDismissable);
    const auto kept = RemoteMessagePresentation::of(
        decoded(content, R"({"type": "updateApp", "isDismissable": false})"), {});
    EXPECT_FALSE(kept.isDismissable);
    // The symbol belongs to the display type "updateApp", not to the dismissal setting.
    EXPECT_EQ(kept.symbolName, "update");
}

}  // namespace
}  // namespace penloom
