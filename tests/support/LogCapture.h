#pragma once

#include "platform/system/SystemLog.h"

#include <mutex>
#include <vector>

namespace test {

/// Collects what is logged while it lives.
class LogCapture {
public:
    using Record = platform::SystemLog::Record;

    LogCapture() {
        platform::SystemLog::setSink([this](const Record& record) {
            const std::lock_guard lock(mutex_);
            records_.push_back(record);
        });
    }
    ~LogCapture() { platform::SystemLog::setSink({}); }

    [[nodiscard]] std::vector<Record> records() const {
        const std::lock_guard lock(mutex_);
        return records_;
    }

    /// All messages, one to a line.
    [[nodiscard]] std::string text() const {
        std::string lines;
        for (const Record& record : records())
            lines += record.message + '\n';
        return lines;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Record> records_;
};

}  // namespace test
