#pragma once

#include "platform/json/JsonReader.h"

#include <string>

namespace orvane {

/// The SHA-256 digest a file is expected to have.
struct DownloadChecksum {
    std::string hex;  ///< As given. Verification ignores letter case, equality does not.

    [[nodiscard]] static DownloadChecksum sha256(std::string hex) { return {std::move(hex)}; }

    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static DownloadChecksum fromJson(const platform::JsonReader& json);
    bool operator==(const DownloadChecksum&) const = default;
};

}  // namespace orvane

template <>
struct std::hash<orvane::DownloadChecksum> {
    std::size_t operator()(const orvane::DownloadChecksum& checksum) const { return hash<string>{}(checksum.hex); }
};
