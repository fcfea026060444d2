/*
 * Checks how RemoteConditions are decoded, evaluated against local facts and encoded again.
 * Conditions come from JSON text through conditions(), the facts from local(), and areSatisfied()
 * brings them together. Wrong types and malformed dates fail during decoding, whereas version
 * texts that cannot be parsed get through and then count as met.
 */
#include "Penloom/remote/RemoteConditions.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

using orvane::SemanticVersion;

// The bounds in the cases below are chosen around these values: version 1.4.0, system 14.6.1 and
// noon UTC. Changing one of them shifts the expected results.
RemoteLocalData local(AppEnvironment environment = AppEnvironment::direct) {
    return {.appEnvironment = environment,
            .appVersion = SemanticVersion{1, 4, 0},
            .systemVersion = SemanticVersion{14, 6, 1},
            .date = *parseInternetDate("2025-03-01T12:00:00Z")};
}

RemoteConditions conditions(std::string_view json) {
    return platform::decodeJson<RemoteConditions>(json);
}

TEST(RemoteConditionTest, EachConditionAtItsBounds) {
    struct Case {
        const char* json;
        bool holds;
    };
    const Case cases[] = {
        {R"({})", true},
        {R"({"isEnabled": false, "fromAppVersion": "0.1"})", false},
        {R"({"isEnabled": true})", true},
        {R"({"fromAppVersion": "1.4.0", "untilAppVersion": "1.4"})", true},  // inclusive at both ends
        {R"({"untilAppVersion": "1.3.9"})", false},
        {R"({"fromAppVersion": "1.4.1"})", false},
        {R"({"fromAppVersion": "beta"})", true},  // a bound that does not parse holds
        {R"({"fromSystemVersion": "14.x"})", true},
        {R"({"fromSystemVersion": "14.6.1.7", "untilSystemVersion": "14.6.1"})", true},
        {R"({"untilSystemVersion": "14.6.0"})", false},
        {R"({"fromDate": "2025-03-01T12:00:00Z", "untilDate": "2025-03-01T13:00:00+01:00"})", true},
        {R"({"untilDate": "2025-03-01T11:59:59Z"})", false},
        {R"({"fromDate": "2025-03-01T07:00:01-05:00"})", false},
        {R"({"hasAppEnvironment": "direct"})", true},
        {R"({"hasAppEnvironment": "appStore"})", false},
        {R"({"hasAppEnvironment": "development"})", false},
        {R"({"hasAppEnvironment": "nonsense"})", false},
        {R"({"hasAppEnvironment": 5})", false},
        {R"({"unknownCondition": 3})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        EXPECT_EQ(conditions(c.json).areSatisfied(local()), c.holds);
    }
}

TEST(RemoteConditionTest, DevelopmentMeetsEveryEnvironmentAndUnknownVersionsHold) {
    // Even "undefined" is met, so a development build gets past whatever environment is named
    // here.
    for (const char* environment : {"appStore", "direct", "development", "undefined"})
        EXPECT_TRUE(conditions(std::string(R"({"hasAppEnvironment": ")") + environment + "\"}")
                        .areSatisfied(local(AppEnvironment::development)))
            << environment;
    RemoteLocalData unknown = local();
    // With no local version there is nothing to compare, so even a lower bound of 99 does not
    // exclude.
    unknown.appVersion.reset();
    EXPECT_TRUE(conditions(R"({"fromAppVersion": "99"})").areSatisfied(unknown));
}

TEST(RemoteConditionTest, IsSetAndIsSatisfiedByKey) {
    // Being set means being present, not being true: isEnabled is set here and unsatisfied, while
    // the absent untilDate is unset and satisfied.
    const auto c = conditions(R"({"isEnabled": false})");
    EXPECT_TRUE(c.isSet(RemoteConditionKey::isEnabled));
    EXPECT_FALSE(c.isSet(RemoteConditionKey::untilDate));
    EXPECT_FALSE(c.isSatisfied(RemoteConditionKey::isEnabled, local()));
    EXPECT_TRUE(c.isSatisfied(RemoteConditionKey::untilDate, local()));
}

TEST(RemoteConditionTest, RejectsWrongTypesAndOtherDateForms) {
    // The dates fail for, in turn, a fraction of a second, a missing time, a day that February
    // lacks and a missing zone offset.
    for (const char* json : {R"({"isEnabled": "yes"})", R"({"fromAppVersion": 14})",
                             R"({"fromDate": "2025-03-01T12:00:00.5Z"})", R"({"fromDate": "2025-03-01"})",
                             R"({"untilDate": "2025-02-30T12:00:00Z"})", R"({"untilDate": "2025-03-01T12:00:00"})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW((void)conditions(json), platform::JsonError);
    }
}

TEST(RemoteConditionTest, EncodesPresentMembersOnlyAndReadsBack) {
    const auto c = conditions(R"({"hasAppEnvironment": "appStore", "fromDate": "2025-03-01T13:00:00+01:00"})");
    // The date is written in UTC, so 13:00+01:00 becomes 12:00Z, and the keys come out sorted, not
    // in the order of the input.
    EXPECT_EQ(c.toJson().dump(), R"({"fromDate":"2025-03-01T12:00:00Z","hasAppEnvironment":"appStore"})");
    EXPECT_EQ(conditions(c.toJson().dump()), c);
}

}  // namespace
}  // namespace penloom
