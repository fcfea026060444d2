#pragma once

#include "platform/system/FileSystem.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace penloom {

/// The files of a saved document, which is a folder.
struct DocumentPackage {
    static constexpr std::string_view kContentType = "com.orvane.penloom.document";
    static constexpr std::string_view kExtension = ".penloom";
    static constexpr std::string_view kDocumentFile = "document.json";
    static constexpr std::string_view kThumbnailFile = "thumbnail.pdf";
    static constexpr std::string_view kAssetsFolder = "assets";

    /// A larger model file is neither read nor written.
    static constexpr std::size_t kMaxDocumentBytes = 32 * 1024 * 1024;

    std::string documentJSON;
    std::string thumbnailPDF;                   ///< No file is written when it is empty.
    std::map<std::string, std::string> assets;  ///< Bytes by file name; no folder is written when there are none.

    /// Writes the package beside `path` and swaps it in, so that a failure at any point leaves the old package or the
    /// new one whole. Other files that the user has put into the old package stay, also at any depth of "assets",
    /// where only the program's own asset files (an asset identity with ".svg" or ".csv") are replaced; a folder that
    /// holds files but is no package is not replaced. Throws `platform::Error`.
    void write(const std::filesystem::path& path,
               platform::FileSystem& fileSystem = platform::FileSystem::standard()) const;
    /// The same, but the other files go to disk on another thread while `drawThumbnail` runs on this one; what it
    /// returns, unless that is empty, replaces `thumbnailPDF` and is written with them.
    void write(const std::filesystem::path& path, const std::function<std::string()>& drawThumbnail,
               platform::FileSystem& fileSystem = platform::FileSystem::standard());

    /// When there is no package at `path` but a crash in the middle of a save left the previous one beside it, puts
    /// that back, with every file in it, and gives the name it had; else none. Throws `platform::FileError`.
    static std::optional<std::filesystem::path> restorePreviousCopy(const std::filesystem::path& path);
};

}  // namespace penloom
