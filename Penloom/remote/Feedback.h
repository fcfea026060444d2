#pragma once

#include "Penloom/remote/Metadata.h"

namespace penloom {

namespace DTO {
struct Feedback;
}

/// One message for the maker: the application and machine facts of the moment of sending, and what the user wrote.
struct Feedback {
    /// What the user entered. The form fills name and e-mail address as they stand, also when empty.
    struct UserData {
        std::optional<std::string> name;
        std::optional<std::string> email;
        std::string feedback;

        /// "name" and "email" only when present.
        [[nodiscard]] platform::JsonValue toJson() const;
        /// "feedback" is required; a missing or null "name" or "email" reads as absent.
        [[nodiscard]] static UserData fromJson(const platform::JsonReader& json);
        bool operator==(const UserData&) const = default;
    };

    Metadata::Data::App app;
    Metadata::Data::System system;
    UserData user;

    /// The facts of this moment with the user's texts.
    [[nodiscard]] static Feedback now(UserData user);

    /// The wire record, with the display names of the locale and language in the current interface language.
    [[nodiscard]] DTO::Feedback dto() const;

    [[nodiscard]] platform::JsonValue toJson() const;
    /// All three members are required.
    [[nodiscard]] static Feedback fromJson(const platform::JsonReader& json);
    bool operator==(const Feedback&) const = default;
};

}  // namespace penloom
