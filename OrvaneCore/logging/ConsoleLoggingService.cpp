/*
 * Formats a log record as one line of text and writes it to standard output at once.
 */
#include "OrvaneCore/logging/ConsoleLoggingService.h"

#include <fmt/format.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace orvane {
namespace {

/// Indexed by level.
constexpr std::array kLevelLabels{"\U0001F7E3 VERBOSE", "\U0001F535 DEBUG", "\U0001F7E2 INFO", "\U0001F7E0 WARNING",
                                  "\U0001F534 ERROR"};

std::string timeOfDay() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    // Rounding down leaves a remainder of 0 to 999 ms, which fits the three digits printed.
    const auto wholeSeconds = floor<seconds>(now);
    const std::time_t time = system_clock::to_time_t(wholeSeconds);
    std::tm local{};
    // Fills the caller's own structure, so threads that log together share no static buffer.
    localtime_r(&time, &local);
    return fmt::format("{:02}:{:02}:{:02}.{:03}", local.tm_hour, local.tm_min, local.tm_sec,
                       floor<milliseconds>(now - wholeSeconds).count());
}

}  // namespace

// The level serves as the label index, so the labels must keep the order of `LoggingLevel`.
void ConsoleLoggingService::log(const LogRecord& record) {
    const std::string line = fmt::format("{} {} {}\n", timeOfDay(),
                                         kLevelLabels[static_cast<std::size_t>(record.level)], record.formatted());
    // One write per record keeps the lines of different threads apart.
    std::fwrite(line.data(), 1, line.size(), stdout);
    // Without this, output to a pipe or file could sit in the buffer.
    std::fflush(stdout);
}

}  // namespace orvane
