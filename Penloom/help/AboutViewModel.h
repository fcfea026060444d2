#pragma once

#include <cstdint>
#include <string>

namespace penloom {

/// The facts that the about window shows, read once when the window's content is made.
struct AboutViewModel {
    std::string appName;
    std::string appVersion;            ///< "0.0.0" when the bundle has none.
    std::int64_t appBuildNumber = 0;   ///< 0 when the bundle's is not a whole number.
    std::string companyName = "Orvane";
    std::int64_t copyrightYear = 0;    ///< Of the current date in the local calendar.

    /// From the running program's bundle and today's date.
    [[nodiscard]] static AboutViewModel current();

    /// "About.Version.label%@%lld" with the version and the build number.
    [[nodiscard]] std::string versionText() const;
    /// "About.Copyright.label%@%@" with the year, never grouped ("2025", not "2,025"), and the company.
    [[nodiscard]] std::string copyrightText() const;

    bool operator==(const AboutViewModel&) const = default;
};

}  // namespace penloom
