#pragma once

#include "OrvaneCore/downloads/storage/ResumeStore.h"

#include <mutex>

namespace orvane {

/// Keeps each resume record as "<id>.json" in one folder.
class DefaultResumeStore final : public ResumeStore {
public:
    /// Without a folder: "Resume" in `downloadWorkingRoot()`.
    explicit DefaultResumeStore(const std::optional<std::filesystem::path>& baseDirectory = {});

    [[nodiscard]] const std::filesystem::path& baseDirectory() const noexcept { return baseDirectory_; }
    /// Whether the store names its files so: a record ("<id>.json") or one being replaced ("<id>.tmp").
    [[nodiscard]] static bool isOwnFilename(std::string_view name);

    [[nodiscard]] std::optional<ResumeRecord> loadRecord(const platform::Uuid& id) override;
    void saveRecord(const ResumeRecord& record, const platform::Uuid& id) override;
    void deleteRecord(const platform::Uuid& id) override;
    void deleteAll() override;

private:
    [[nodiscard]] std::filesystem::path recordFile(const platform::Uuid& id) const;

    const std::filesystem::path baseDirectory_;
    std::mutex mutex_;
};

}  // namespace orvane
