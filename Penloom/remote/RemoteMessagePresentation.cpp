/*
 * Turns a remote message into the texts, icon and button a view shows. The one-argument `of`
 * gathers the user's languages and passes them to the other, which calls `textInLanguage`
 * separately for each text. A message can therefore have its title in one language and its body in
 * another when its translations are incomplete.
 */
#include "Penloom/remote/RemoteMessagePresentation.h"

#include "Penloom/foundation/Localization.h"

namespace penloom {
namespace {

constexpr std::string_view kFallbackLanguage = "en";

/// The identifier and then its language alone: "de_AT" and "de"; "pt-BR" and "pt".
std::vector<std::string> candidatesOf(const std::string& identifier) {
    std::vector<std::string> candidates{identifier};
    // A separator at position 0 adds no candidate, since the part before it would be empty.
    if (const auto end = identifier.find_first_of("_-@."); end != std::string::npos && end > 0)
        candidates.push_back(identifier.substr(0, end));
    return candidates;
}

std::string_view symbolOf(RemoteMessageType type) {
    switch (type) {
    case RemoteMessageType::updateApp:
        return "update";
    case RemoteMessageType::updateSystem:
        return "warning";
    case RemoteMessageType::alert:
        break;
    }
    return "info";
}

}  // namespace

// All candidates of one language are tried before the next language. For "de_AT" then "fr", texts
// in "de" and "fr" give the "de" one. An entry that is found but empty is returned as it is,
// without a further fallback.
std::string textInLanguage(const std::map<std::string, std::string>& texts, const std::vector<std::string>& languages) {
    for (const std::string& language : languages)
        for (const std::string& candidate : candidatesOf(language))
            if (const auto entry = texts.find(candidate); entry != texts.end())
                return entry->second;
    if (const auto entry = texts.find(std::string(kFallbackLanguage)); entry != texts.end())
        return entry->second;
    // The map is sorted by key, so with only "ja" and "fr" the result is the "fr" text.
    return texts.empty() ? std::string() : texts.begin()->second;
}

RemoteMessagePresentation RemoteMessagePresentation::of(const RemoteMessage& message,
                                                        const std::vector<std::string>& languages) {
    const RemoteMessage::Content& content = message.content;
    RemoteMessagePresentation presentation{.title = textInLanguage(content.title, languages),
                                           .body = textInLanguage(content.body, languages),
                                           .symbolName = std::string(symbolOf(message.display.type)),
                                           .isDismissable = message.display.isDismissable.value_or(true)};
    // The address is read again here because a message need not come from `fromJson`; its fields
    // can be set directly.
    std::optional<OpenableLink> link = content.urlButtonURL ? openableLink(*content.urlButtonURL) : std::nullopt;
    if (content.urlButtonTitle && link) {
        // Title and link are set together or not at all, so a view never gets a button with no
        // label or no target.
        if (std::string title = textInLanguage(*content.urlButtonTitle, languages); !title.empty()) {
            presentation.buttonTitle = std::move(title);
            presentation.buttonURL = std::move(link);
        }
    }
    return presentation;
}

RemoteMessagePresentation RemoteMessagePresentation::of(const RemoteMessage& message) {
    std::vector<std::string> languages;
    // The interface's own locale goes first and so wins over the system's preferred languages that
    // follow.
    if (const auto locale = localizationLocale())
        languages.push_back(locale->identifier);
    for (std::string& language : orvane::Locale::preferredLanguages())
        languages.push_back(std::move(language));
    return of(message, languages);
}

}  // namespace penloom
