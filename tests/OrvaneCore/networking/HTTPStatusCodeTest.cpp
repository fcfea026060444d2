#include "OrvaneCore/networking/APIError.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

TEST(HTTPStatusCodeTest, NamesTheStandardCodesAndKeepsAllOthers) {
    EXPECT_EQ(HTTPStatusCode(404), HTTPStatusCode::http404NotFound);
    EXPECT_EQ(HTTPStatusCode(511).description(), "http511NetworkAuthenticationRequired");
    for (const int code : {-1, 0, 99, 104, 419, 509, 510, 599})
        EXPECT_EQ(HTTPStatusCode(code).description(), "httpOther(" + std::to_string(code) + ")");
}

TEST(HTTPStatusCodeTest, SuggestsARecoveryOnlyWhereThereIsOne) {
    const std::pair<std::vector<int>, const char*> groups[] = {
        {{401}, "Please sign in and try again."},
        {{511}, "Connect to the network\u2019s login page and sign in, then try again."},
        {{407}, "Try a different network (or disable VPN) and try again."},
        {{426, 505}, "Update the app to the latest version and try again."},
        {{408, 409, 421, 425, 429, 500, 502, 503, 504}, "Please try again in a moment."},
        {{403, 405, 406, 411, 412, 416, 417, 423, 424, 428, 431, 451, 506, 507, 508},
         "If the problem persists, please contact support."},
        {{402}, "Update your subscription or payment method and try again."},
        {{404}, "The item may no longer exist. Refresh and try again."},
        {{410}, "This item was removed. Choose a different item."},
        {{413}, "The file is too large. Choose a smaller file and try again."},
        {{414}, "The request is too long. Simplify the search or pasted link and try again."},
        {{415}, "Unsupported file type. Choose a supported format and try again."},
        {{422}, "Some fields look invalid. Review your entries and try again."},
    };
    std::vector<std::optional<std::string>> expected(600);
    for (const auto& [codes, text] : groups) {
        for (const int code : codes)
            expected[code] = text;
    }
    for (int code = 0; code < std::ssize(expected); ++code)
        EXPECT_EQ(HTTPStatusCode(code).userRecoverySuggestion(), expected[code]) << code;
}

TEST(APIErrorTest, DescribesAndComparesStatusErrors) {
    const APIError bare(HTTPStatusCode::http404NotFound, std::nullopt);
    EXPECT_STREQ(bare.what(), "Received no data and an error with HTTP status code http404NotFound.)");
    EXPECT_STREQ(APIError(HTTPStatusCode(599), "").what(),
                 "Received data and an error with HTTP status code httpOther(599).)");
    EXPECT_EQ(bare, APIError(HTTPStatusCode(404), std::nullopt));
    EXPECT_NE(bare, APIError(HTTPStatusCode(404), ""));
    EXPECT_NE(bare, APIError(HTTPStatusCode(410), std::nullopt));
}

TEST(APIErrorTest, OnlyStatusErrorsHaveARecoveryAction) {
    EXPECT_EQ(userRecoveryAction(APIError(HTTPStatusCode(503), "")),
              UserRecoveryAction{UserRecoveryAction::Kind::retry});
    EXPECT_EQ(userRecoveryAction(APIError(APIError::Kind::missingUrl)), std::nullopt);
    EXPECT_EQ(userRecoveryAction(std::runtime_error("other")), std::nullopt);
}

}  // namespace
}  // namespace orvane
