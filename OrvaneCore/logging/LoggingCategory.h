#pragma once

#include <string>

namespace orvane {

/// The area of the program a log record belongs to.
struct LoggingCategory {
    std::string rawValue = "Default";

    [[nodiscard]] static LoggingCategory networking() { return {"Networking"}; }        ///< HTTP requests.
    [[nodiscard]] static LoggingCategory configuration() { return {"Configuration"}; }  ///< Remote configuration.

    auto operator<=>(const LoggingCategory&) const = default;
};

}  // namespace orvane
