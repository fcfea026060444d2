#include "Penloom/document/package/DocumentPackageReader.h"

#include "Penloom/document/package/CorruptDocumentError.h"
#include "Penloom/document/package/DocumentPackage.h"
#include "Penloom/foundation/Localization.h"
#include "platform/system/Files.h"

namespace penloom {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t kMaxThumbnailBytes = 64 * 1024 * 1024;
// Well above what the importers take, so that an asset they refuse still survives a save.
constexpr std::size_t kMaxAssetBytes = 256 * 1024 * 1024;

/// What stands at `path` itself; `none` when that cannot be found out.
fs::file_type typeOf(const fs::path& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type();
}

std::optional<std::string> readOptionalFile(const fs::path& path, std::size_t maxBytes) {
    if (typeOf(path) != fs::file_type::regular)
        return std::nullopt;
    return platform::readFile(path, maxBytes);
}

}  // namespace

DocumentPackageReader::DocumentPackageReader(fs::path path) : path_(std::move(path)) {
    if (std::error_code error; !fs::exists(fs::status(path_, error)))
        throw platform::FileError(path_, "opened", error);
}

std::string DocumentPackageReader::documentJSON() const {
    const fs::path file = path_ / DocumentPackage::kDocumentFile;
    std::string bytes;
    try {
        // Where the type is unknown, reading gives the reason, such as a lack of permission.
        if (const fs::file_type type = typeOf(file); type == fs::file_type::regular || type == fs::file_type::none)
            bytes = platform::readFile(file, DocumentPackage::kMaxDocumentBytes);
    } catch (const platform::FileError& error) {
        if (error.cause() == std::errc::file_too_large)
            throw CorruptDocumentError(localizedString("Document.Error.tooLarge"));
        throw;
    }
    if (bytes.empty())
        throw CorruptDocumentError(localizedString("Document.Error.corruptFile"));
    return bytes;
}

std::string DocumentPackageReader::thumbnailPDF() const {
    try {
        return readOptionalFile(path_ / DocumentPackage::kThumbnailFile, kMaxThumbnailBytes).value_or("");
    } catch (const platform::FileError&) {
        return {};  // the next save draws it again
    }
}

std::optional<std::string> DocumentPackageReader::asset(std::string_view name) const {
    const fs::path folder = path_ / DocumentPackage::kAssetsFolder;
    if (typeOf(folder) != fs::file_type::directory)
        return std::nullopt;
    return readOptionalFile(folder / name, kMaxAssetBytes);
}

}  // namespace penloom
