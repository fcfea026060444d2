/*
 * Saves, loads and deletes resume records as JSON files named by download id. One mutex covers the
 * four record operations, so within one store a load never meets a half-finished save or delete.
 * Saving writes a temporary file and renames it over the record, which leaves the old record
 * intact if writing fails.
 */
#include "OrvaneCore/downloads/storage/DefaultResumeStore.h"

#include "OrvaneCore/downloads/storage/WorkingFolders.h"
#include "platform/system/Files.h"
#include "platform/system/OpenFile.h"
#include "platform/text/Unicode.h"

namespace orvane {

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kMaxRecordBytes = 1024 * 1024;
constexpr const char* kRecordExtension = ".json";
constexpr const char* kTemporaryExtension = ".tmp";

/// Atomic, but not flushed to disk: records are saved after every chunk, and a flush each would throttle the download.
void replaceFile(const fs::path& file, std::string_view bytes) {
    // It lies in the same folder because a rename can replace a file in one step only within one
    // file system. The random name keeps two writers apart.
    const fs::path temporary = file.parent_path() / (platform::Uuid::random().toString() + kTemporaryExtension);
    try {
        // `O_EXCL` refuses a file that already exists. The file object is a temporary, so it is
        // gone before the rename.
        platform::OpenFile(temporary, O_WRONLY | O_CREAT | O_EXCL).write(bytes);
        fs::rename(temporary, file);
    } catch (const std::system_error& error) {
        // A failed clean-up must not hide the error that led here, which is the one reported.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw platform::FileError(file, "written", error.code());
    }
}

}  // namespace

DefaultResumeStore::DefaultResumeStore(const std::optional<fs::path>& baseDirectory)
    : baseDirectory_(baseDirectory ? *baseDirectory : downloadWorkingRoot() / "Resume") {
    std::error_code ignored;  // Every save tries again.
    fs::create_directories(baseDirectory_, ignored);
}

std::optional<ResumeRecord> DefaultResumeStore::loadRecord(const platform::Uuid& id) {
    const std::scoped_lock lock(mutex_);
    // No file simply means that nothing was saved for this id, which is not an error.
    if (!fs::exists(recordFile(id)))
        return std::nullopt;
    return platform::decodeJson<ResumeRecord>(platform::readFile(recordFile(id), kMaxRecordBytes));
}

void DefaultResumeStore::saveRecord(const ResumeRecord& record, const platform::Uuid& id) {
    const std::scoped_lock lock(mutex_);
    // Repeated for each save, since the folder may have failed to appear in the constructor or
    // been deleted since.
    platform::createDirectories(baseDirectory_);
    replaceFile(recordFile(id), record.toJson().dump(platform::JsonValue::Layout::pretty));
}

void DefaultResumeStore::deleteRecord(const platform::Uuid& id) {
    const std::scoped_lock lock(mutex_);
    // Removing a record that does not exist is no error: `fs::remove` just returns false.
    fs::remove(recordFile(id));
}

void DefaultResumeStore::deleteAll() {
    const std::scoped_lock lock(mutex_);
    if (!fs::exists(baseDirectory_))
        return;
    for (const fs::path& entry : fs::directory_iterator(baseDirectory_)) {
        std::error_code ignored;
        const bool isHidden = entry.filename().string().starts_with('.');
        // The extension is matched in any letter case, and ".tmp" files stay. A file that cannot
        // be removed is skipped so that the others still go.
        if (!isHidden && platform::lowercased(entry.extension().string()) == kRecordExtension)
            fs::remove_all(entry, ignored);
    }
}

bool DefaultResumeStore::isOwnFilename(std::string_view name) {
    const fs::path path(name);
    // Both parts must fit: "notes.json" fails because its stem is no UUID. Unlike in `deleteAll`,
    // the extension must match exactly.
    return (path.extension() == kRecordExtension || path.extension() == kTemporaryExtension) &&
           platform::Uuid::parse(path.stem().string()).has_value();
}

fs::path DefaultResumeStore::recordFile(const platform::Uuid& id) const {
    return baseDirectory_ / (id.toString() + kRecordExtension);
}

}  // namespace orvane
