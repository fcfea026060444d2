#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace penloom {

/// Reads the files of a `DocumentPackage` on demand.
///
/// Links inside the package are not followed: a package from a stranger could otherwise pull one of the user's files
/// in as an asset, which the next save would copy into it.
class DocumentPackageReader {
public:
    /// Throws `platform::FileError` when there is nothing at `path`.
    explicit DocumentPackageReader(std::filesystem::path path);

    /// Throws `CorruptDocumentError` when the file is missing, empty or too large, `platform::FileError` when it
    /// cannot be read.
    [[nodiscard]] std::string documentJSON() const;
    /// Empty when there is none that can be read.
    [[nodiscard]] std::string thumbnailPDF() const;
    /// None when there is no such file. Throws `FileError` for one that cannot be read: a save would drop it.
    [[nodiscard]] std::optional<std::string> asset(std::string_view name) const;

private:
    std::filesystem::path path_;
};

}  // namespace penloom
