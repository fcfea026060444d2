/*
 * Checks which log calls reach the system log and in what form. Each test opens a test::LogCapture
 * before it logs, then compares the captured level, category and text.
 */
#include "Penloom/foundation/AppLoggingService.h"

#include "OrvaneCore/logging/OSLogService.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using namespace orvane;
using namespace testing;
using Level = platform::SystemLog::Level;

// A fixed place makes the prefix predictable: file name without folder and extension, function,
// then line, giving "Canvas.draw:12".
constexpr SourceLocation kPlace{"/src/Penloom/Canvas.cpp", "draw", 12};

void logAtEveryLevel(LoggingServiceType& logger) {
    logger.verbose("v", {}, {}, kPlace);
    logger.debug("d", {}, {}, kPlace);
    logger.info("i", {}, {}, kPlace);
    logger.warning("w", LoggingCategory::configuration(), {}, kPlace);
    logger.error("e", {}, LogData({{"a", "1"}, {"b", "2"}}), kPlace);
}

TEST(AppLoggingServiceTest, SharedLoggerWritesWarningsAndErrorsOnly) {
    const test::LogCapture log;
    logAtEveryLevel(AppLoggingService::shared());
    // A warning is written at the system's info level and is recognizable only by the "WARNING: "
    // in its text; an error keeps its own level and appends its data.
    EXPECT_THAT(log.records(),
                ElementsAre(FieldsAre(Level::info, "Configuration", "Canvas.draw:12 - WARNING: w"),
                            FieldsAre(Level::error, "Default", "Canvas.draw:12 - e\nLog Data: [\"a\": 1, \"b\": 2]")));
}

TEST(AppLoggingServiceTest, PassesLevelsFromItsMinimumUp) {
    for (int minimum = 0; minimum <= 4; ++minimum) {
        const test::LogCapture log;
        AppLoggingService logger(std::make_shared<OSLogService>(), loggingLevelFromRawValue(minimum).value());
        logAtEveryLevel(logger);
        // One call per level, raw values 0 to 4, with the minimum itself included: a minimum of 3
        // lets 5 - 3 = 2 records through.
        EXPECT_THAT(log.records(), SizeIs(5 - minimum));
    }
    EXPECT_EQ(loggingLevelFromRawValue(-1), std::nullopt);
    EXPECT_EQ(loggingLevelFromRawValue(5), std::nullopt);
}

TEST(AppLoggingServiceTest, RecordsNameTheCallSite) {
    const test::LogCapture log;
    // Keep this call directly above the expectation, whose __LINE__ - 1 has to name it. The
    // percent sign and braces must come out unchanged, not be taken as format directives.
    AppLoggingService::shared().error("100% {}");
    EXPECT_EQ(log.text(), "AppLoggingServiceTest.TestBody:" + std::to_string(__LINE__ - 1) + " - 100% {}\n");
}

TEST(AppLoggingServiceTest, ErrorLoggingPassesResultsAndErrorsThrough) {
    const test::LogCapture log;
    EXPECT_EQ(withErrorLogging({}, {}, [] { return 7; }), 7);
    EXPECT_THAT(log.records(), IsEmpty());

    // The exception leaves with its type intact after being logged. Its record names the wrapper
    // as the place, not this test, so the line number is matched by pattern.
    EXPECT_THROW(withErrorLogging({}, LoggingCategory::networking(), [] { throw std::range_error("far"); }),
                 std::range_error);
    EXPECT_THAT(log.records(),
                ElementsAre(FieldsAre(Level::error, "Networking",
                                      MatchesRegex("AppLoggingService.withErrorLogging.*:[0-9]+ - far"))));
}

}  // namespace
}  // namespace penloom
