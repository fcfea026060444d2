#pragma once

#include "Penloom/remote/RemoteConditions.h"

#include <cstdint>
#include <map>

namespace penloom {

/// How a remote message is shown.
enum class RemoteMessageType { alert, updateApp, updateSystem };

constexpr auto caseNames(RemoteMessageType) {
    return platform::nameTable("alert", "updateApp", "updateSystem");
}

/// How urgent a remote message is; coded as 1 (high) to 3 (low), a smaller code is more urgent.
enum class RemoteMessagePriority { low = 3, medium = 2, high = 1 };

/// One message for the user in the remote configuration.
struct RemoteMessage {
    /// Texts by language code.
    struct Content {
        std::map<std::string, std::string> title;
        std::map<std::string, std::string> body;
        std::optional<std::map<std::string, std::string>> urlButtonTitle = {};
        std::optional<std::string> urlButtonURL = {};  ///< A link that the program opens.
        std::optional<std::string> sfSymbolName = {};

        bool operator==(const Content&) const = default;
    };
    struct Display {
        RemoteMessageType type = RemoteMessageType::alert;   ///< An unknown or missing value reads as `alert`.
        std::optional<RemoteMessagePriority> priority = {};  ///< A present value it does not know reads as `medium`.
        std::optional<bool> isDismissable = {};              ///< Absent counts as dismissable.
        std::optional<RemoteConditions> conditions = {};

        bool operator==(const Display&) const = default;
    };

    std::int64_t id = 0;  ///< Also the key of the store of shown messages.
    Content content;
    Display display;

    /// Throws `platform::JsonError` when a required member is missing or a member has the wrong type.
    [[nodiscard]] static RemoteMessage fromJson(const platform::JsonReader& json);
    [[nodiscard]] platform::JsonValue toJson() const;

    bool operator==(const RemoteMessage&) const = default;
};

}  // namespace penloom
