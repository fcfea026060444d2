#pragma once

#include "platform/net/HttpHeaders.h"

#include <cstdint>
#include <optional>

namespace orvane {

/// What can be read of "bytes <start>-<end>/<total>", where an asterisk may stand on either side of the slash.
struct ContentRange {
    std::optional<std::int64_t> start;
    std::optional<std::int64_t> total;
};

/// The response's "Content-Range"; both parts none when it has none in bytes.
[[nodiscard]] ContentRange contentRangeOf(const platform::HttpHeaders& headers);

}  // namespace orvane
