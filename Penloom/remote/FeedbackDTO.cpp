/*
 * Writes a feedback record as compact JSON with a fixed member order, reads it back, and adds
 * readable names to locale identifiers. Encoding builds three small objects through OrderedObject
 * and joins them under "app", "system" and "user". Decoding goes through the JSON library to
 * fromJson, which looks members up by key, so their order matters only on the way out.
 * withDisplayName stands apart from both: it asks ICU for a name and falls back to the bare
 * identifier whenever ICU has none to give.
 */
#include "Penloom/remote/FeedbackDTO.h"

#include "platform/json/JsonValue.h"

#include <unicode/uloc.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <array>

namespace penloom::DTO {
namespace {

using platform::JsonReader;
using platform::JsonValue;

/// Writes an object's members in the order they are added; `JsonValue` would sort them.
class OrderedObject {
public:
    // The text stays open, without its closing brace, while members are added. The first call
    // finds it empty and writes the opening brace, later ones a comma. Key and value both go
    // through dump(), which does the quoting and escaping. A key added twice would appear twice.
    OrderedObject& add(std::string_view key, const JsonValue& value) {
        text_ += text_.empty() ? '{' : ',';
        text_ += JsonValue(std::string(key)).dump();
        text_ += ':';
        text_ += value.dump();
        return *this;
    }
    OrderedObject& addIfPresent(std::string_view key, const std::optional<std::string>& value) {
        return value ? add(key, JsonValue(*value)) : *this;
    }
    // Closes a copy, so the object itself can still take members afterwards.
    [[nodiscard]] std::string text() const { return text_.empty() ? "{}" : text_ + '}'; }

private:
    std::string text_;
};

/// ICU writes display names as UTF-16.
std::string utf8(const UChar* text, int32_t length) {
    // One UTF-16 unit needs at most three bytes in UTF-8, and a surrogate pair takes four for its
    // two units, so this size cannot overflow. The surplus is cut off once the written length is
    // known.
    std::string out(static_cast<std::size_t>(length) * 3, '\0');
    int32_t written = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &written, text, length, &status);
    if (U_FAILURE(status))
        return {};
    out.resize(static_cast<std::size_t>(written));
    return out;
}

}  // namespace

std::string Feedback::encoded() const {
    OrderedObject appObject;
    appObject.add("name", JsonValue(app.name))
        .add("versionString", JsonValue(app.versionString))
        .add("buildNumber", JsonValue(app.buildNumber))
        .add("environment", JsonValue(app.environment))
        .add("installId", JsonValue(app.installId));
    OrderedObject systemObject;
    systemObject.add("architecture", JsonValue(system.architecture))
        .add("locale", JsonValue(system.locale))
        .add("model", JsonValue(system.model))
        .add("preferredLanguage", JsonValue(system.preferredLanguage))
        .add("version", JsonValue(system.version));
    OrderedObject userObject;
    // The feedback text is written even when empty; name and email leave no key behind when they
    // are absent, rather than a null.
    userObject.add("feedback", JsonValue(user.feedback)).addIfPresent("name", user.name).addIfPresent("email", user.email);
    return "{\"app\":" + appObject.text() + ",\"system\":" + systemObject.text() + ",\"user\":" + userObject.text() +
           "}";
}

Feedback Feedback::decode(std::string_view json) {
    return platform::decodeJson<Feedback>(json);
}

Feedback Feedback::fromJson(const JsonReader& json) {
    const JsonReader appJson = json.at("app");
    const JsonReader systemJson = json.at("system");
    const JsonReader userJson = json.at("user");
    return {.app = {.name = appJson.required<std::string>("name"),
                    .versionString = appJson.required<std::string>("versionString"),
                    .buildNumber = appJson.required<std::int64_t>("buildNumber"),
                    .environment = appJson.required<std::string>("environment"),
                    .installId = appJson.required<std::string>("installId")},
            .system = {.architecture = systemJson.required<std::string>("architecture"),
                       .locale = systemJson.required<std::string>("locale"),
                       .model = systemJson.required<std::string>("model"),
                       .preferredLanguage = systemJson.required<std::string>("preferredLanguage"),
                       .version = systemJson.required<std::string>("version")},
            .user = {.feedback = userJson.required<std::string>("feedback"),
                     .name = userJson.optional<std::string>("name"),
                     .email = userJson.optional<std::string>("email")}};
}

std::string withDisplayName(const std::string& identifier, const std::string& displayLanguage) {
    if (identifier.empty())
        return identifier;
    std::string lookup = identifier;
    // ICU's own form of an identifier separates its parts with underscores. Only this copy
    // changes; the result keeps the caller's spelling.
    std::ranges::replace(lookup, '-', '_');
    std::array<UChar, 256> buffer{};
    UErrorCode status = U_ZERO_ERROR;
    // ICU names an unknown language by its code; only a language it knows has a display name.
    const int32_t languageLength = uloc_getDisplayLanguage(lookup.c_str(), displayLanguage.c_str(), buffer.data(),
                                                           static_cast<int32_t>(buffer.size()), &status);
    char language[ULOC_LANG_CAPACITY] = {};
    UErrorCode codeStatus = U_ZERO_ERROR;
    uloc_getLanguage(lookup.c_str(), language, ULOC_LANG_CAPACITY, &codeStatus);
    // An unknown language such as "xx" comes back from ICU as "xx", equal to its code, and gets no
    // suffix.
    if (U_FAILURE(status) || U_FAILURE(codeStatus) || languageLength <= 0 ||
        utf8(buffer.data(), languageLength) == language)
        return identifier;

    // The first lookup can leave a warning behind, and the check below tests for one particular
    // warning, so the second call starts from a clean status.
    status = U_ZERO_ERROR;
    const int32_t length = uloc_getDisplayName(lookup.c_str(), displayLanguage.c_str(), buffer.data(),
                                               static_cast<int32_t>(buffer.size()), &status);
    // ICU gives this warning, not a failure, when a name fills the buffer to its last unit. It is
    // treated like a missing name.
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING || length <= 0)
        return identifier;
    return identifier + ": " + utf8(buffer.data(), length);
}

}  // namespace penloom::DTO
