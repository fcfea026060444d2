/*
 * Passes each record to the installed sink, or formats it as one line for standard error. One
 * mutex covers both the choice and the call, so records never interleave.
 */
#include "platform/system/SystemLog.h"

#include "platform/base/EnumNames.h"
#include "platform/system/Bundle.h"

#include <fmt/core.h>

#include <cstdlib>
#include <mutex>

namespace platform {
namespace {

std::mutex sinkMutex;
SystemLog::Sink currentSink;

void writeToStandardError(const SystemLog::Record& record) {
    // Both tables follow the order of `Level`: `warning` is 3, giving "warning" and "<4>".
    constexpr auto kNames = nameTable("debug", "info", "notice", "warning", "error");
    constexpr auto kJournalPriorities = nameTable("<7>", "<6>", "<5>", "<4>", "<3>");
    const auto level = static_cast<std::size_t>(record.level);
    const std::string line =
        fmt::format("{}{} [{}] {}: {}\n", std::getenv("JOURNAL_STREAM") ? kJournalPriorities[level] : "",
                    Bundle::kIdentifier, record.category, kNames[level], record.message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace

void SystemLog::write(const Record& record) {
    const std::lock_guard lock(sinkMutex);
    // The sink runs under the lock, so it must not call `write` or `setSink`.
    if (currentSink)
        currentSink(record);
    else
        writeToStandardError(record);
}

void SystemLog::setSink(Sink sink) {
    // Waits for a running sink call, so the old sink is idle once this returns.
    const std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

}  // namespace platform
