/*
 * Gathers a feedback message and turns it into two forms: its own JSON, which fromJson() reads
 * back, and the wire record from dto(). The display names exist only in the wire record and are
 * worked out when dto() is called, not when now() took the facts.
 */
#include "Penloom/remote/Feedback.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/remote/FeedbackDTO.h"

namespace penloom {

using platform::JsonReader;
using platform::JsonValue;

JsonValue Feedback::UserData::toJson() const {
    return JsonValue::object({{"feedback", feedback}}).setIfPresent("name", name).setIfPresent("email", email);
}

Feedback::UserData Feedback::UserData::fromJson(const JsonReader& json) {
    // Designated initializers must follow the declaration order of the members, so the required
    // text comes last.
    return {.name = json.optional<std::string>("name"),
            .email = json.optional<std::string>("email"),
            .feedback = json.required<std::string>("feedback")};
}

Feedback Feedback::now(UserData user) {
    // Taken once, so that the application and system parts come from the same reading.
    Metadata::Data metadata = Metadata::Data::current();
    return {.app = std::move(metadata.app), .system = std::move(metadata.system), .user = std::move(user)};
}

DTO::Feedback Feedback::dto() const {
    // The language of the interface decides in which language the names are written; the current
    // locale steps in only when the localization gives none.
    const std::string displayLanguage = localizationLocale().value_or(orvane::Locale::current()).identifier;
    return {.app = {.name = app.name,
                    .versionString = app.versionString,
                    .buildNumber = app.buildNumber,
                    .environment = std::string(platform::caseName(app.environment)),
                    .installId = app.installId},
            .system = {.architecture = system.architecture,
                       .locale = DTO::withDisplayName(system.locale, displayLanguage),
                       .model = system.model,
                       .preferredLanguage = DTO::withDisplayName(system.preferredLanguage, displayLanguage),
                       .version = system.version},
            .user = {.feedback = user.feedback, .name = user.name, .email = user.email}};
}

JsonValue Feedback::toJson() const {
    return JsonValue::object({{"app", app}, {"system", system}, {"user", user}});
}

Feedback Feedback::fromJson(const JsonReader& json) {
    return {.app = json.required<Metadata::Data::App>("app"),
            .system = json.required<Metadata::Data::System>("system"),
            .user = json.required<UserData>("user")};
}

}  // namespace penloom
