#pragma once

#include "Penloom/remote/RemoteConfig.h"

#include <filesystem>

namespace penloom {

/// The last downloaded remote configuration, kept in ".remoteconfig.json" between downloads. The file is outside
/// input: it is read with a size bound and the document's own strict rules.
class RemoteConfigCache {
public:
    static constexpr std::size_t kMaxBytes = 1024 * 1024;
    static constexpr std::string_view kFileName = ".remoteconfig.json";

    /// The cache in the program's support folder.
    RemoteConfigCache();
    explicit RemoteConfigCache(std::filesystem::path file) : file_(std::move(file)) {}

    [[nodiscard]] const std::filesystem::path& file() const noexcept { return file_; }

    /// Throws `platform::FileError` (`std::errc::no_such_file_or_directory` when there is none, `file_too_large`
    /// past the bound) or `platform::JsonError` when it does not decode.
    [[nodiscard]] RemoteConfig load() const;
    /// Replaces the file atomically with the configuration's encoding. A failure is logged and leaves the old file;
    /// returns whether the file was written.
    bool store(const RemoteConfig& config) const;

private:
    std::filesystem::path file_;
};

}  // namespace penloom
