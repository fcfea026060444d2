#include "OrvaneCore/logging/ConsoleLoggingService.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using namespace testing;

TEST(ConsoleLoggingServiceTest, PrintsTimeMarkAndLevel) {
    internal::CaptureStdout();
    ConsoleLoggingService().warning("w", {}, {}, {"Plain", "run", 3});
    const std::string line = internal::GetCapturedStdout();
    EXPECT_THAT(line, MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} \U0001F7E0 WARNING Plain.run:3 - w\n"));
}

}  // namespace
}  // namespace orvane
