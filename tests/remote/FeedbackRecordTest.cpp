/*
 * Checks the two JSON forms of a feedback: the wire record made by dto(), which carries readable
 * locale names, and the plain toJson() form that reads back into an equal Feedback. One sample
 * value feeds nearly all the tests, which change or remove single members to show what is
 * optional. The fixture sets the localization locale first, because the wire record's text depends
 * on it.
 */
#include "Penloom/foundation/Localization.h"
#include "Penloom/remote/Feedback.h"
#include "Penloom/remote/FeedbackDTO.h"
#include "tests/support/Fixtures.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using platform::JsonValue;

// The values are picked for their edge cases: an empty name is present and must not turn into an
// absent one, and the text has outer spaces, a line break, quotes and non-ASCII characters that
// must survive encoding.
Feedback sampleFeedback() {
    return {.app = {.name = "Penloom",
                    .versionString = "1.4.2",
                    .buildNumber = 0,
                    .installId = "5D1F3C2A-9B7E-4F61-8A0C-2E4B6D8F0A13",
                    .environment = AppEnvironment::direct},
            .system = {.version = "14.5.0",
                       .architecture = "arm64",
                       .model = "Apple M2 - 16 GB",
                       .locale = "de-CH",
                       .preferredLanguage = "en-US"},
            .user = {.name = "", .email = "ada@example.com", .feedback = "  Line one\n\"Quoted\" — ✓ 日本語  "}};
}

/// Display names in English, whatever the machine's language.
class FeedbackRecordTest : public testing::Test {
protected:
    // The setting is global, so the destructor clears it again for tests that follow.
    FeedbackRecordTest() { setLocalizationLocale(orvane::Locale{"en_US"}); }
    ~FeedbackRecordTest() override { setLocalizationLocale(std::nullopt); }
};

TEST_F(FeedbackRecordTest, WireRecordMatchesTheFixtureByteForByte) {
    std::string expected = test::contentsOf(test::fixturePath("remote/feedback-request.json"));
    // Drops exactly one byte, so the fixture file must end in a single "\n"; the encoded record
    // has none.
    expected.pop_back();  // the file's final line break
    const DTO::Feedback record = sampleFeedback().dto();
    EXPECT_EQ(record.encoded(), expected);
    EXPECT_EQ(DTO::Feedback::decode(expected), record);
}

TEST_F(FeedbackRecordTest, UserObjectHasNameAndEmailOnlyWhenPresent) {
    struct Case {
        const char* name;
        Feedback::UserData user;
        const char* json;
    };
    // An absent name or email leaves its key out, whereas an empty name is written as "".
    const Case cases[] = {
        {"neither", {.feedback = "Hello there"}, R"({"feedback":"Hello there"})"},
        {"empty name", {.name = "", .feedback = "Hi"}, R"({"feedback":"Hi","name":""})"},
        {"both", {.name = "Ada", .email = "a@b.c", .feedback = "Hi"}, R"({"feedback":"Hi","name":"Ada","email":"a@b.c"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Feedback feedback = sampleFeedback();
        feedback.user = c.user;
        const std::string body = feedback.dto().encoded();
        // The user object is the last member of the record, so the extra "}" closes the record
        // itself.
        EXPECT_THAT(body, testing::EndsWith(std::string(",\"user\":") + c.json + "}"));
        EXPECT_EQ(platform::decodeJson<Feedback::UserData>(feedback.user.toJson().dump()), c.user);
    }
}

TEST_F(FeedbackRecordTest, LocaleAndLanguageCarryTheirDisplayNamesWhereKnown) {
    // The display name is appended after a colon; an identifier without a known name is returned
    // alone, with no colon.
    const std::pair<const char*, const char*> cases[] = {
        {"en-US", "en-US: English (United States)"},
        {"de-CH", "de-CH: German (Switzerland)"},
        {"fr", "fr: French"},
        {"xx-YY", "xx-YY"},  // no such language
        {"", ""},
    };
    for (const auto& [identifier, text] : cases) {
        SCOPED_TRACE(identifier);
        EXPECT_EQ(DTO::withDisplayName(identifier, "en_US"), text);
    }
    // The second argument picks the language of the display name, not the locale being described.
    EXPECT_EQ(DTO::withDisplayName("en-US", "de_DE"), "en-US: Englisch (Vereinigte Staaten)");

    Feedback feedback = sampleFeedback();
    feedback.system.locale = "xx-YY";
    // The two fields are treated independently: an unknown locale stays bare while the language
    // beside it still gets its name.
    EXPECT_EQ(feedback.dto().system.locale, "xx-YY");
    EXPECT_EQ(feedback.dto().system.preferredLanguage, "en-US: English (United States)");
}

TEST_F(FeedbackRecordTest, ReadingRequiresAllButNameAndEmail) {
    const JsonValue record = JsonValue::parse(sampleFeedback().dto().encoded());
    JsonValue nullName = record;
    // A null name reads the same as a missing one.
    JsonValue user = JsonValue::object({{"feedback", "Hi"}, {"name", JsonValue()}});
    nullName.set("user", user);
    EXPECT_EQ(DTO::Feedback::decode(nullName.dump()).user.name, std::nullopt);

    JsonValue noBuild = record;
    // This app object has a name and nothing else, so required members such as the build number
    // are missing.
    JsonValue app = JsonValue::parse(JsonValue::object({{"name", "P"}}).dump());
    noBuild.set("app", app);
    EXPECT_THROW((void)DTO::Feedback::decode(noBuild.dump()), platform::JsonError);

    JsonValue noFeedback = record;
    noFeedback.set("user", JsonValue::object({{"name", "Ada"}}));
    EXPECT_THROW((void)DTO::Feedback::decode(noFeedback.dump()), platform::JsonError);
}

TEST_F(FeedbackRecordTest, FeedbackRoundTripsThroughItsJson) {
    const Feedback feedback = sampleFeedback();
    EXPECT_EQ(platform::decodeJson<Feedback>(feedback.toJson().dump()), feedback);

    JsonValue withoutUser = feedback.toJson();
    // Here the whole user object is gone, not just a member of it.
    withoutUser.remove("user");
    EXPECT_THROW((void)platform::decodeJson<Feedback>(withoutUser.dump()), platform::JsonError);

    // now() takes only the user's part as an argument and fills in the app data itself.
    const Feedback now = Feedback::now({.feedback = "Ten chars!"});
    EXPECT_EQ(now.app.environment, AppEnvironment::direct);
    EXPECT_EQ(now.user.feedback, "Ten chars!");
}

}  // namespace
}  // namespace penloom
