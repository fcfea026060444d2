/*
 * Keeps a small JSON list in each destination folder that maps a source URL to the name its file
 * really got. Recording reads the list, replaces the entry for the URL and writes everything back,
 * while lookups read the file anew each time. URLs and names are compared in composed Unicode
 * form.
 */
#include "OrvaneCore/downloads/storage/DownloadManifestTracker.h"

#include "platform/system/Files.h"
#include "platform/text/Unicode.h"

#include <algorithm>
#include <mutex>

namespace orvane {

namespace fs = std::filesystem;
using platform::JsonValue;

namespace {

constexpr std::size_t kMaxManifestBytes = 64 * 1024 * 1024;
constexpr const char* kEntriesKey = "completedDownloads";

struct ManifestEntry {
    std::string sourceURL;
    std::string actualFilename;

    JsonValue toJson() const {
        return JsonValue::object({{"sourceURL", sourceURL}, {"actualFilename", actualFilename}});
    }
    static ManifestEntry fromJson(const platform::JsonReader& json) {
        return {json.required<std::string>("sourceURL"), json.required<std::string>("actualFilename")};
    }
};

bool isSameText(std::string_view left, std::string_view right) {
    // Composing first makes "é" as one character equal to "e" followed by a combining accent, two
    // spellings that look the same but differ in bytes.
    return platform::composed(left) == platform::composed(right);
}

std::vector<ManifestEntry> entriesOrNone(const fs::path& file) {
    try {
        const JsonValue root = JsonValue::parse(platform::readFile(file, kMaxManifestBytes));
        return platform::JsonReader(root).required<std::vector<ManifestEntry>>(kEntriesKey);
    } catch (const platform::Error&) {
        // A list that is absent or cannot be parsed counts as empty, so a lookup finds nothing and
        // the next recording starts a new list.
        return {};
    }
}

}  // namespace

void DownloadManifestTracker::recordCompletion(const std::string& sourceURL, const std::string& expectedFilename,
                                               const std::string& actualFilename, const fs::path& folder) {
    if (isSameText(expectedFilename, actualFilename))
        return;
    // Downloads into one folder may finish at the same moment.
    static std::mutex mutex;
    // Held from reading to writing. Otherwise two downloads could read the same list, and the
    // later write would lose the entry of the earlier one. The mutex is static, so it serves every
    // folder in the process.
    const std::scoped_lock lock(mutex);
    auto entries = entriesOrNone(folder / kFilename);
    // Dropping the old entry keeps one for each URL, so a repeated download replaces its name and
    // the first match in `actualFilename` is the latest.
    std::erase_if(entries, [&](const ManifestEntry& entry) { return isSameText(entry.sourceURL, sourceURL); });
    entries.push_back({sourceURL, actualFilename});
    // Replacing the file atomically matters because `actualFilename` reads it without taking the
    // mutex.
    platform::writeFileAtomically(folder / kFilename,
                                  JsonValue::object({{kEntriesKey, entries}}).dump(JsonValue::Layout::pretty));
}

void DownloadManifestTracker::tryRecordCompletion(const DownloadManifest& manifest, const std::string& actualFilename) {
    try {
        recordCompletion(manifest.url, manifest.expectedFilename(), actualFilename, manifest.destinationDirectory);
    } catch (const platform::Error&) {
        // Only a later lookup by URL misses the file.
    }
}

std::optional<std::string> DownloadManifestTracker::actualFilename(const std::string& sourceURL,
                                                                   const fs::path& folder) {
    for (const ManifestEntry& entry : entriesOrNone(folder / kFilename))
        if (isSameText(entry.sourceURL, sourceURL))
            return entry.actualFilename;
    // No entry means only that no differing name is on record, not that the file was never
    // downloaded.
    return std::nullopt;
}

}  // namespace orvane
