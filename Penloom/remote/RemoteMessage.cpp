/*
 * Converts a remote message between JSON and its struct. Reading is strict about the id, the title
 * and the body, but lenient about presentation: an unknown priority becomes medium, and a link the
 * program does not open is left out. Writing starts from the struct, so it gives back these
 * adjusted values rather than the text first received, and omits absent optional members.
 */
#include "Penloom/remote/RemoteMessage.h"

#include "Penloom/remote/OpenableLink.h"

namespace penloom {
namespace {

using platform::JsonReader;
using platform::JsonValue;
using Texts = std::map<std::string, std::string>;

// Language codes are taken as they stand. Should one occur twice among the members, `emplace`
// keeps the first text.
Texts readTexts(const JsonReader& json) {
    Texts texts;
    for (const auto& [language, text] : json.members())
        texts.emplace(language, text.as<std::string>());
    return texts;
}

JsonValue textsJson(const Texts& texts) {
    auto json = JsonValue::object();
    for (const auto& [language, text] : texts)
        json.set(language, text);
    return json;
}

// Never fails the message over its priority: a text or a null gives medium without a conversion
// being tried.
RemoteMessagePriority readPriority(const JsonReader& json) {
    if (json.type() != JsonReader::Type::number)
        return RemoteMessagePriority::medium;
    try {
        const auto code = json.as<std::int64_t>();
        // The range is checked before the cast, so that no value outside the enumeration arises: 1
        // gives high, 3 gives low, 7 falls through to medium.
        if (code >= 1 && code <= 3)
            return static_cast<RemoteMessagePriority>(code);
    } catch (const platform::JsonError&) {  // a fraction or a number out of range
    }
    return RemoteMessagePriority::medium;
}

}  // namespace

RemoteMessage RemoteMessage::fromJson(const JsonReader& json) {
    RemoteMessage message;
    message.id = json.required<std::int64_t>("id");

    const JsonReader content = json.at("content");
    message.content.title = readTexts(content.at("title"));
    message.content.body = readTexts(content.at("body"));
    if (const auto titles = content.find("urlButtonTitle"))
        message.content.urlButtonTitle = readTexts(*titles);
    // The link is stored even without a button title; the presentation later requires both.
    if (const auto url = content.find("urlButtonURL")) {
        // A text that the program does not open (mailto:, javascript:, file:, a link with anything before its scheme
        // or without one, a text that is no URL at all) drops that link, not the message.
        if (std::optional<OpenableLink> link = openableLink(url->as<std::string>()))
            message.content.urlButtonURL = std::move(link->text);
    }
    message.content.sfSymbolName = content.optional<std::string>("sfSymbolName");

    const JsonReader display = json.at("display");
    // The key must be there; its value, whatever it is, only chooses the type.
    const auto members = display.members();
    // Looks through the member names instead of relying on `find`, so the test depends on the key
    // alone and not on its value.
    if (std::none_of(members.begin(), members.end(), [](const auto& member) { return member.first == "type"; }))
        display.fail("must have the member \"type\"");
    if (const auto value = display.find("type"))
        message.display.type = orvane::decodeEnum(*value, RemoteMessageType::alert);
    // Without this member the priority stays empty, which is kept apart from medium here and in
    // `toJson`, although the ordering of messages treats both alike.
    if (const auto priority = display.find("priority"))
        message.display.priority = readPriority(*priority);
    message.display.isDismissable = display.optional<bool>("isDismissable");
    if (const auto conditions = display.find("conditions"))
        message.display.conditions = conditions->as<RemoteConditions>();
    return message;
}

// The counterpart of `fromJson`, using the same member names; a member renamed in one must be
// renamed in the other.
JsonValue RemoteMessage::toJson() const {
    auto contentJson = JsonValue::object({{"title", textsJson(content.title)}, {"body", textsJson(content.body)}});
    if (content.urlButtonTitle)
        contentJson.set("urlButtonTitle", textsJson(*content.urlButtonTitle));
    contentJson.setIfPresent("urlButtonURL", content.urlButtonURL).setIfPresent("sfSymbolName", content.sfSymbolName);

    auto displayJson = JsonValue::object({{"type", display.type}});
    // Written as the number that `readPriority` expects: high becomes 1. A priority received as 7
    // was read as medium and is written as 2.
    if (display.priority)
        displayJson.set("priority", static_cast<int>(*display.priority));
    displayJson.setIfPresent("isDismissable", display.isDismissable);
    if (display.conditions)
        displayJson.set("conditions", display.conditions->toJson());
    return JsonValue::object({{"id", id}, {"content", contentJson}, {"display", displayJson}});
}

}  // namespace penloom
