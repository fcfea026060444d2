/*
 * Converts between the remote configuration's date text and whole seconds in UTC. Parsing reads
 * digits at fixed offsets, then checks separators, ranges and the zone, and gives no date at the
 * first mismatch. Formatting writes UTC with "Z", so a text read with another offset comes back in
 * a different form for the same instant.
 */
#include "Penloom/remote/InternetDate.h"

#include <fmt/format.h>

#include <charconv>

namespace penloom {
namespace {

/// Exactly `digits` decimal digits at `offset`.
std::optional<int> number(std::string_view text, std::size_t offset, std::size_t digits) {
    // A text that is too short gives none here, so the parser can ask for each field before it
    // knows the length.
    if (offset + digits > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = offset; i < offset + digits; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool hasAt(std::string_view text, std::size_t offset, char c) {
    return offset < text.size() && text[offset] == c;
}

}  // namespace

std::optional<InternetDate> parseInternetDate(std::string_view text) {
    using namespace std::chrono;
    const auto year = number(text, 0, 4), month = number(text, 5, 2), day = number(text, 8, 2);
    const auto hour = number(text, 11, 2), minute = number(text, 14, 2), second = number(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || !hasAt(text, 4, '-') || !hasAt(text, 7, '-') ||
        !hasAt(text, 10, 'T') || !hasAt(text, 13, ':') || !hasAt(text, 16, ':'))
        return std::nullopt;
    const year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                              std::chrono::day(static_cast<unsigned>(*day))};
    // ok() knows the month lengths and leap years, so February 30 is refused. A leap second
    // written as 60 is refused too.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    seconds offset{0};
    // The seconds field was read from positions 17 and 18, so the text has at least 19 characters
    // and substr cannot throw.
    const std::string_view zone = text.substr(19);
    if (zone != "Z") {
        const auto offsetHours = number(zone, 1, 2), offsetMinutes = number(zone, 4, 2);
        // The size test comes first and guards the indexing after it.
        if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || !offsetHours ||
            !offsetMinutes || *offsetHours > 23 || *offsetMinutes > 59)
            return std::nullopt;
        offset = hours(*offsetHours) + minutes(*offsetMinutes);
        if (zone[0] == '-')
            offset = -offset;
    }
    // The offset is how far local time runs ahead of UTC, hence the subtraction: 12:00:00+02:00
    // becomes 10:00:00Z.
    return sys_days(date) + hours(*hour) + minutes(*minute) + seconds(*second) - offset;
}

std::string internetDateText(InternetDate date) {
    using namespace std::chrono;
    // Rounds down, not towards zero, so the time of day stays positive before 1970: one second
    // before the epoch gives 1969-12-31T23:59:59Z.
    const auto days = floor<std::chrono::days>(date);
    const year_month_day ymd(days);
    const hh_mm_ss time(date - days);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count());
}

}  // namespace penloom
