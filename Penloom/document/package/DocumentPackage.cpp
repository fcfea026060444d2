#include "Penloom/document/package/DocumentPackage.h"

#include "platform/system/DirectoryReplacement.h"
#include "platform/system/Files.h"

namespace penloom {
namespace fs = std::filesystem;
namespace {

bool isOwnEntry(const fs::path& name) {
    return name == DocumentPackage::kDocumentFile || name == DocumentPackage::kThumbnailFile ||
           name == DocumentPackage::kAssetsFolder;
}

void requireReplaceable(const fs::path& path) {
    if (fs::is_directory(path) && !fs::is_empty(path) && !fs::exists(path / DocumentPackage::kDocumentFile))
        throw std::system_error(std::make_error_code(std::errc::directory_not_empty));
}

// File managers show a package as an ordinary folder, so exports and notes do end up in it.
void keepForeignEntries(const fs::path& path, platform::DirectoryReplacement& replacement) {
    if (!fs::is_directory(path))
        return;
    for (const fs::directory_entry& entry : fs::directory_iterator(path))
        if (const fs::path name = entry.path().filename(); !isOwnEntry(name))
            replacement.keep(name);
}

}  // namespace

void DocumentPackage::write(const fs::path& path, platform::FileSystem& fileSystem) const {
    try {
        if (documentJSON.size() > kMaxDocumentBytes)
            throw std::system_error(std::make_error_code(std::errc::file_too_large));
        requireReplaceable(path);

        platform::DirectoryReplacement replacement(path, fileSystem);
        replacement.addFile(kDocumentFile, documentJSON);
        if (!thumbnailPDF.empty())
            replacement.addFile(kThumbnailFile, thumbnailPDF);
        if (!assets.empty())
            replacement.addDirectory(kAssetsFolder);
        for (const auto& [name, bytes] : assets)
            replacement.addFile(fs::path(kAssetsFolder) / name, bytes);
        keepForeignEntries(path, replacement);
        replacement.commit();
    } catch (const std::system_error& error) {
        throw platform::FileError(path, "saved", error.code());
    }
}

}  // namespace penloom
