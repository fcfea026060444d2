#pragma once

#include "platform/json/JsonReader.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

/// How much of a download its partial file holds, and of which version of the resource.
struct ResumeRecord {
    std::string url;
    std::filesystem::path partialFileURL;
    std::int64_t bytesWritten = 0;
    std::optional<std::string> etag = {};                  ///< As the server sent it.
    std::optional<std::string> lastModified = {};          ///< As the server sent it.
    std::chrono::system_clock::time_point createdAt = {};  ///< Stored in whole seconds.

    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static ResumeRecord fromJson(const platform::JsonReader& json);
    bool operator==(const ResumeRecord&) const = default;
};

}  // namespace orvane
