#pragma once

#include "Penloom/remote/OpenableLink.h"
#include "Penloom/remote/RemoteMessage.h"

#include <vector>

namespace penloom {

/// What a view shows of a remote message, in the user's language.
struct RemoteMessagePresentation {
    std::string title;
    std::string body;
    /// The link button, when the message has a title and an http or https address for it; the button opens the
    /// parts of this one reading of the address.
    std::optional<std::string> buttonTitle = {};
    std::optional<OpenableLink> buttonURL = {};
    std::string symbolName;     ///< One of the program's icons, by the message's type.
    bool isDismissable = true;  ///< Only an explicit false keeps the message on screen.

    /// The message in the first of `languages` that each of its texts has.
    [[nodiscard]] static RemoteMessagePresentation of(const RemoteMessage& message,
                                                      const std::vector<std::string>& languages);
    /// The same in the user's interface languages.
    [[nodiscard]] static RemoteMessagePresentation of(const RemoteMessage& message);

    bool operator==(const RemoteMessagePresentation&) const = default;
};

/// The entry for the first of `languages` that the texts have, trying "de_AT" before "de"; else English; else the
/// first entry; else the empty text.
[[nodiscard]] std::string textInLanguage(const std::map<std::string, std::string>& texts,
                                         const std::vector<std::string>& languages);

}  // namespace penloom
