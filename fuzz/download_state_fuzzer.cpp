#include "OrvaneCore/downloads/request/DownloadBundleManifest.h"
#include "OrvaneCore/downloads/request/DownloadManifest.h"
#include "OrvaneCore/downloads/storage/DownloadManifestTracker.h"
#include "OrvaneCore/downloads/storage/ResumeRecord.h"
#include "fuzz/ScratchFolder.h"
#include "platform/base/Error.h"

#include <cstdlib>
#include <fstream>

using namespace orvane;
using namespace platform;

namespace {

/// Whatever a record reads must write and read back to the same record.
template <typename Record>
void roundTrip(std::string_view text) {
    Record record;
    try {
        record = decodeJson<Record>(text);
    } catch (const Error&) {
        return;
    }
    try {
        const std::string saved = JsonValue(record).dump();
        if (JsonValue(decodeJson<Record>(saved)).dump() != saved)
            std::abort();
    } catch (const Error&) {
        // A record may name what cannot be written again (an empty path); that must be an error of our own.
    }
}

/// The folder file of renamed downloads, read where the tool reads it.
void readManifestFile(std::string_view text) {
    const std::filesystem::path& folder = fuzzScratchFolder();
    std::ofstream(folder / DownloadManifestTracker::kFilename, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    try {
        (void)DownloadManifestTracker::actualFilename("https://example.test/a.zip", folder);
        DownloadManifestTracker::recordCompletion("https://example.test/b.zip", "b.zip", "b (1).zip", folder);
    } catch (const Error&) {
    }
}

}  // namespace

// The first byte picks the kind of state file; the rest is its text.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::string_view text(data + 1, size - 1);
    switch (static_cast<unsigned char>(data[0]) % 4) {
    case 0: roundTrip<ResumeRecord>(text); break;
    case 1: roundTrip<DownloadManifest>(text); break;
    case 2: roundTrip<DownloadBundleManifest>(text); break;
    default: readManifestFile(text); break;
    }
    return 0;
}
