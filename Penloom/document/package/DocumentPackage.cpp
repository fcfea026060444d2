#include "Penloom/document/package/DocumentPackage.h"

#include "platform/base/Uuid.h"
#include "platform/system/DirectoryReplacement.h"
#include "platform/system/Files.h"

#include <thread>
#include <vector>

namespace penloom {
namespace fs = std::filesystem;
namespace {

bool isOwnEntry(const fs::path& name) {
    return name == DocumentPackage::kDocumentFile || name == DocumentPackage::kThumbnailFile ||
           name == DocumentPackage::kAssetsFolder;
}

/// One of the files that the program writes into the assets folder: an asset identity with its format's extension.
bool isOwnAsset(const fs::path& name) {
    return (name.extension() == ".svg" || name.extension() == ".csv") &&
           platform::Uuid::parse(name.stem().string()).has_value();
}

void requireReplaceable(const fs::path& path) {
    if (fs::is_directory(path) && !fs::is_empty(path) && !fs::exists(path / DocumentPackage::kDocumentFile))
        throw std::system_error(std::make_error_code(std::errc::directory_not_empty));
}

/// The entries of `folder` that `isForeign` accepts; none when it is no folder (a link is not followed).
std::vector<fs::path> foreignEntries(const fs::path& folder, bool (*isForeign)(const fs::path&)) {
    std::vector<fs::path> names;
    if (!fs::is_directory(fs::symlink_status(folder)))
        return names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
        if (const fs::path name = entry.path().filename(); isForeign(name))
            names.push_back(name);
    return names;
}

// File managers show a package as an ordinary folder, so exports, notes and photos do end up in it, also among the
// assets. Only the program's own files are replaced; everything else is carried over whole.
void keepForeignEntries(const fs::path& path, bool writesAssets, platform::DirectoryReplacement& replacement) {
    for (const fs::path& name : foreignEntries(path, [](const fs::path& name) { return !isOwnEntry(name); }))
        replacement.keep(name);
    const fs::path assets(DocumentPackage::kAssetsFolder);
    const std::vector<fs::path> foreignAssets =
        foreignEntries(path / assets, [](const fs::path& name) { return !isOwnAsset(name); });
    if (!writesAssets && !foreignAssets.empty())
        replacement.addDirectory(assets);
    for (const fs::path& name : foreignAssets)
        replacement.keep(assets / name);
}

/// Writes the files of `package` beside `path` and swaps them in. `meanwhile`, when given, runs on this thread while
/// the files other than the thumbnail are written on another one, and may replace the thumbnail; the writing of a
/// large drawing waits mostly for the disk.
void writePackage(const DocumentPackage& package, const fs::path& path, platform::FileSystem& fileSystem,
                  const std::function<void()>& meanwhile) {
    try {
        if (package.documentJSON.size() > DocumentPackage::kMaxDocumentBytes)
            throw std::system_error(std::make_error_code(std::errc::file_too_large));
        requireReplaceable(path);

        platform::DirectoryReplacement replacement(path, fileSystem);
        const auto writeContent = [&] {
            replacement.addFile(DocumentPackage::kDocumentFile, package.documentJSON);
            if (!package.assets.empty())
                replacement.addDirectory(DocumentPackage::kAssetsFolder);
            for (const auto& [name, bytes] : package.assets)
                replacement.addFile(fs::path(DocumentPackage::kAssetsFolder) / name, bytes);
        };
        if (meanwhile) {
            std::exception_ptr failure;
            {
                const std::jthread writer([&] {
                    try {
                        writeContent();
                    } catch (...) {
                        failure = std::current_exception();
                    }
                });
                meanwhile();
            }
            if (failure)
                std::rethrow_exception(failure);
        } else {
            writeContent();
        }
        if (!package.thumbnailPDF.empty())
            replacement.addFile(DocumentPackage::kThumbnailFile, package.thumbnailPDF);
        keepForeignEntries(path, !package.assets.empty(), replacement);
        replacement.commit();
    } catch (const fs::filesystem_error& error) {
        if (error.path1().empty())
            throw platform::FileError(path, "saved", error.code());
        throw platform::FileError(path, "saved", error.code(), error.path1());
    } catch (const std::system_error& error) {
        throw platform::FileError(path, "saved", error.code());
    }
}

}  // namespace

void DocumentPackage::write(const fs::path& path, platform::FileSystem& fileSystem) const {
    writePackage(*this, path, fileSystem, nullptr);
}

void DocumentPackage::write(const fs::path& path, const std::function<std::string()>& drawThumbnail,
                            platform::FileSystem& fileSystem) {
    writePackage(*this, path, fileSystem, [&] {
        if (std::string drawn = drawThumbnail(); !drawn.empty())
            thumbnailPDF = std::move(drawn);
    });
}

std::optional<fs::path> DocumentPackage::restorePreviousCopy(const fs::path& path) {
    try {
        return platform::DirectoryReplacement::restoreLeftBehindFolder(path);
    } catch (const std::system_error& error) {
        throw platform::FileError(path, "restored", error.code());
    }
}

}  // namespace penloom
