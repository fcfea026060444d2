#pragma once

#include "platform/json/JsonReader.h"

#include <cstdint>
#include <optional>
#include <string>

// Records as they travel to the maker's web service.
namespace penloom::DTO {

/// The body of a feedback request. Its JSON keeps the members in the order below.
struct Feedback {
    struct AppMetadata {
        std::string name;
        std::string versionString;
        std::int64_t buildNumber = 0;
        std::string environment;  ///< "development", "direct", "appStore" or "undefined".
        std::string installId;
        bool operator==(const AppMetadata&) const = default;
    };

    struct SystemMetadata {
        std::string architecture;
        std::string locale;  ///< The identifier, then ": " and its display name where there is one.
        std::string model;
        std::string preferredLanguage;  ///< The identifier, then ": " and its display name where there is one.
        std::string version;
        bool operator==(const SystemMetadata&) const = default;
    };

    struct UserData {
        std::string feedback;
        std::optional<std::string> name;   ///< Left out of the JSON when absent.
        std::optional<std::string> email;  ///< Left out of the JSON when absent.
        bool operator==(const UserData&) const = default;
    };

    AppMetadata app;
    SystemMetadata system;
    UserData user;

    /// Compact JSON, members in declared order.
    [[nodiscard]] std::string encoded() const;
    /// Every key is required but "name" and "email", which may be missing or null. Throws `platform::JsonError`.
    [[nodiscard]] static Feedback decode(std::string_view json);
    [[nodiscard]] static Feedback fromJson(const platform::JsonReader& json);
    bool operator==(const Feedback&) const = default;
};

/// The identifier ("en-US"), followed by ": " and its name in the interface language ("English (United States)")
/// when the locale data knows one.
[[nodiscard]] std::string withDisplayName(const std::string& identifier, const std::string& displayLanguage);

}  // namespace penloom::DTO
