/*
 * Converts resume records to JSON and back, with the creation time as UTC text in whole seconds.
 * One date format serves both directions: it writes the time, and it checks the text that is read.
 */
#include "OrvaneCore/downloads/storage/ResumeRecord.h"

#include "OrvaneCore/downloads/request/URLDecoding.h"
#include "platform/net/URLPaths.h"

#include <fmt/chrono.h>

#include <ctime>

namespace orvane {

using platform::JsonValue;
using std::chrono::system_clock;

namespace {

std::string dateText(std::time_t time) {
    return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", fmt::gmtime(time));
}

// Accepts only text that the writer itself could have produced. "2025-02-30T00:00:00Z" parses, but
// timegm moves it to 2 March, so the text written back differs and the reader fails. The range
// check comes before from_time_t, whose finer ticks would overflow for far years, such as 9999
// with a clock in nanoseconds.
system_clock::time_point decodeDate(const platform::JsonReader& json) {
    const auto text = json.as<std::string>();
    std::tm fields{};
    const bool isParsed = ::strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &fields) != nullptr;
    const std::time_t time = ::timegm(&fields);
    // Writing it back exposes trailing text and days that the month does not have.
    if (!isParsed || dateText(time) != text ||
        std::abs(time) >= system_clock::to_time_t(system_clock::time_point::max()))
        json.fail("must be a date and time such as 2025-03-01T12:30:05Z");
    return system_clock::from_time_t(time);
}

}  // namespace

// A fraction of a second in createdAt is lost here, so a record read back may compare unequal to
// the one that was saved.
JsonValue ResumeRecord::toJson() const {
    return JsonValue::object({{"url", url},
                              {"partialFileURL", platform::fileURL(partialFileURL)},
                              {"bytesWritten", bytesWritten},
                              {"createdAt", dateText(system_clock::to_time_t(createdAt))}})
        .setIfPresent("etag", etag)
        .setIfPresent("lastModified", lastModified);
}

ResumeRecord ResumeRecord::fromJson(const platform::JsonReader& json) {
    return {.url = decodeURL(json.at("url")),
            .partialFileURL = decodeFileURL(json.at("partialFileURL")),
            .bytesWritten = json.required<std::int64_t>("bytesWritten"),
            .etag = json.optional<std::string>("etag"),
            .lastModified = json.optional<std::string>("lastModified"),
            .createdAt = decodeDate(json.at("createdAt"))};
}

}  // namespace orvane
