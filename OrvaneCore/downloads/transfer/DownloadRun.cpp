/*
 * Takes one download from the HEAD request to the finished file in its destination, and turns
 * exceptions into an outcome. The steps share the partial file and the resume record: the transfer
 * fills both, verification reads the file, and commit moves it away before the rest is cleaned up.
 * A stop during a step mostly surfaces as an exception, and perform answers it with paused.
 */
#include "OrvaneCore/downloads/transfer/DownloadRun.h"

#include "OrvaneCore/downloads/storage/DestinationFolders.h"
#include "OrvaneCore/downloads/storage/DownloadManifestTracker.h"
#include "OrvaneCore/downloads/storage/WorkingFolders.h"
#include "OrvaneCore/downloads/transfer/DownloadTransfer.h"
#include "OrvaneCore/downloads/transfer/FileDigest.h"
#include "platform/system/Files.h"
#include "platform/text/Unicode.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

void tryDeleteRecord(const platform::Uuid& id, ResumeStore& resumeStore) {
    try {
        resumeStore.deleteRecord(id);
    } catch (const std::exception&) {
        // A record that stays behind does not make the download any less finished.
    }
}

void verifyChecksum(const DownloadRun& run, const fs::path& file) {
    const DownloadChecksumPolicy policy = run.context.configuration.checksumPolicy;
    const auto& expected = run.manifest.expectedChecksum;
    // A required checksum that the manifest lacks is an error, found only after the transfer.
    // Under the other policies a missing checksum skips the check, and no verifying state is
    // reported.
    if (policy == DownloadChecksumPolicy::required && !expected)
        throw DownloadError::checksumMissing();
    if (policy == DownloadChecksumPolicy::none || !expected)
        return;
    run.report(DownloadState::verifying());
    // No digest means that the reading was stopped. The error thrown for it only leaves the
    // function, since perform sees the stop and answers paused.
    const auto actual = sha256OfFile(file, run.stop);
    if (!actual)
        throw DownloadError::cancelled();
    // Only the expected side is lowercased: "AB12" in the manifest matches a digest of "ab12", so
    // the digest must come in lower case.
    if (*actual != platform::lowercased(expected->hex)) {
        // Otherwise every later run would take the bad bytes for a finished transfer.
        tryDeleteRecord(run.id, *run.context.resumeStore);
        throw DownloadError::checksumMismatch(expected->hex, *actual);
    }
}

// The name may contain folders, which have to exist before the move. The tracker and the cleanup
// follow the move, so a move that throws leaves the partial file and its record for another run.
fs::path commit(const DownloadRun& run, const fs::path& partialFile, const std::string& filename) {
    const fs::path destination = run.manifest.destinationDirectory / filename;
    createFoldersBelow(run.manifest.destinationDirectory, filename);
    platform::moveFileAtomically(partialFile, destination);
    DownloadManifestTracker::tryRecordCompletion(run.manifest, filename);
    removePartialDownload(run.id, *run.context.resumeStore);
    return destination;
}

DownloadError asDownloadError(const std::exception& error) {
    const auto* downloadError = dynamic_cast<const DownloadError*>(&error);
    return downloadError ? *downloadError : DownloadError::unknown(std::string("Download failed: ") + error.what());
}

}  // namespace

DownloadState DownloadRun::perform() const {
    report(DownloadState::preparing());
    std::optional<ResumeRecord> record;
    // Lives outside the try block, so that a stopped run can still ask it for its progress.
    std::optional<DownloadTransfer> transfer;
    try {
        const fs::path partialFile = partialFileOf(id);
        platform::createDirectories(partialFile.parent_path());
        record = context.resumeStore->loadRecord(id);
        const DownloadPlan plan = preparePlan(manifest, *context.session, stop);
        // The transfer writes to the path in the record, while verification and commit use
        // partialFile. The two can differ when downloadWorkingRoot has switched between the
        // temporary and the cache folder, and such a record is dropped.
        if (!canResume(record, plan, context.configuration.resumePolicy) || record->partialFileURL != partialFile)
            record.reset();
        const std::string filename = transfer.emplace(*this, plan, record).perform();
        verifyChecksum(*this, partialFile);
        // The last look at the stop before the file is moved. Once commit succeeds, the run is
        // completed even if a stop arrives meanwhile.
        if (!stop.isCancelled())
            return DownloadState::completed(commit(*this, partialFile, filename));
    } catch (const std::exception& error) {
        // A stopped request throws as well, so the stop takes precedence over whatever error was
        // caught.
        if (!stop.isCancelled())
            return DownloadState::failed(asDownloadError(error));
    }
    return DownloadState::paused(
        transfer ? transfer->makeProgress()
                 : TaskProgress::measured(record ? record->bytesWritten : 0, manifest.expectedSize, {}));
}

void removePartialDownload(const platform::Uuid& id, ResumeStore& resumeStore) {
    // With the record gone, the next run starts from zero and truncates the file even if the
    // folder could not be removed.
    tryDeleteRecord(id, resumeStore);
    std::error_code ignored;
    fs::remove_all(partialFileOf(id).parent_path(), ignored);
}

}  // namespace orvane
