#pragma once

#include "OrvaneCore/downloads/storage/ResumeRecord.h"
#include "platform/base/Uuid.h"

namespace orvane {

/// Keeps at most one resume record per download. Tasks call it from several threads at once; any call may throw.
class ResumeStore {
public:
    virtual ~ResumeStore() = default;

    /// None when there is no record for the download.
    [[nodiscard]] virtual std::optional<ResumeRecord> loadRecord(const platform::Uuid& id) = 0;
    /// Replaces any earlier record of the download.
    virtual void saveRecord(const ResumeRecord& record, const platform::Uuid& id) = 0;
    /// A missing record is no failure.
    virtual void deleteRecord(const platform::Uuid& id) = 0;
    /// Removes every record.
    virtual void deleteAll() = 0;
};

}  // namespace orvane
