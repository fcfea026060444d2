/*
 * Moves the staged files of a bundle to their destinations as one step that either happens whole
 * or is undone. `commitStagedFiles` runs a `MoveTransaction` over the files in order; an exception
 * on the way unwinds it, and its destructor then restores the destinations. Completion is recorded
 * only after the transaction has been told to keep its moves.
 */
#include "OrvaneCore/downloads/bundle/BundleCommit.h"

#include "OrvaneCore/downloads/events/DownloadError.h"
#include "OrvaneCore/downloads/storage/DestinationFolders.h"
#include "OrvaneCore/downloads/storage/DownloadManifestTracker.h"
#include "platform/system/Files.h"

#include <vector>

namespace orvane {
namespace {

namespace fs = std::filesystem;

/// Gives the file at `path` a second, hidden name, under which it survives being replaced. None when there is no file.
std::optional<fs::path> makeBackup(const fs::path& path) {
    // `symlink_status` looks at the link itself, so a symbolic link whose target is gone still
    // gets a backup.
    const fs::file_status status = fs::symlink_status(path);
    if (!fs::exists(status) || fs::is_directory(status))
        return std::nullopt;
    const fs::path backup = platform::temporarySibling(path);
    std::error_code linkError;
    fs::create_hard_link(path, backup, linkError);
    if (linkError)  // Not every file system has hard links.
        fs::copy(path, backup, fs::copy_options::copy_symlinks);
    return backup;
}

void discard(const std::optional<fs::path>& file) {
    std::error_code ignored;
    if (file)
        fs::remove(*file, ignored);
}

/// Moves files into place, and takes them all back unless it is told to keep them.
class MoveTransaction {
public:
    MoveTransaction() = default;
    // A copy would undo the same moves a second time.
    MoveTransaction(const MoveTransaction&) = delete;

    ~MoveTransaction() {
        std::error_code ignored;
        // Newest first, because two items may share a destination: if A is moved to x and then B,
        // the backup of the second move is A. Going backwards first brings A back and then undoes
        // A's own move.
        for (auto move = moves_.rbegin(); move != moves_.rend(); ++move) {
            if (move->backup)
                fs::rename(*move->backup, move->destination, ignored);
            else
                discard(move->destination);
        }
    }

    void move(const fs::path& file, const fs::path& folder, const fs::path& name) {
        const fs::path destination = folder / name;
        createFoldersBelow(folder, name);
        const std::optional<fs::path> backup = makeBackup(destination);
        try {
            platform::moveFileAtomically(file, destination);
        } catch (...) {
            // The failed move is not in `moves_`, so the destructor would not find this backup.
            discard(backup);
            throw;
        }
        moves_.push_back({destination, backup});
    }

    void keep() {
        for (const Move& move : moves_)
            discard(move.backup);
        // An empty list leaves the destructor nothing to undo.
        moves_.clear();
    }

private:
    struct Move {
        fs::path destination;
        std::optional<fs::path> backup;  ///< Of the file that was replaced.
    };

    std::vector<Move> moves_;
};

fs::path destinationOf(const StagedFile& file) {
    return file.manifest.destinationDirectory / file.name;
}

void moveAllOrNone(const fs::path& stagingFolder, std::span<const StagedFile> files) {
    MoveTransaction transaction;
    for (const StagedFile& file : files) {
        const fs::path staged = stagingFolder / file.name;
        if (!fs::exists(staged))
            throw DownloadError::fileIO("Staged file not found at: " + staged.string());
        transaction.move(staged, file.manifest.destinationDirectory, file.name);
    }
    transaction.keep();
}

}  // namespace

fs::path commitStagedFiles(const fs::path& stagingFolder, std::span<const StagedFile> files) {
    if (files.empty())
        throw DownloadError::unknown("No child completed to represent final URL.");
    try {
        moveAllOrNone(stagingFolder, files);
    } catch (const DownloadError&) {
        // Caught first and passed on unchanged, so that it keeps its kind and its text is not
        // wrapped by the handler below.
        throw;
    } catch (const std::exception& error) {
        throw DownloadError::fileIO(std::string("Bundle commit failed: ") + error.what());
    }
    for (const StagedFile& file : files)
        DownloadManifestTracker::tryRecordCompletion(file.manifest, file.name.string());
    return destinationOf(files.front());
}

}  // namespace orvane
