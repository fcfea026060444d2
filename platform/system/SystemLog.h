#pragma once

#include <functional>
#include <string>

namespace platform {

/// The process's log: standard error, with priorities when the journal collects it. Callable from any thread.
class SystemLog {
public:
    enum class Level { debug, info, notice, warning, error };

    struct Record {
        Level level;
        std::string category;
        std::string message;
    };
    using Sink = std::function<void(const Record&)>;

    static void write(const Record& record);
    /// Sends records to `sink`, one at a time; an empty one restores standard error.
    static void setSink(Sink sink);
};

}  // namespace platform
