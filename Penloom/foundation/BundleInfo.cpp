/*
 * Builds the information dictionary in layers and answers typed questions about it. `main` starts
 * from compiled-in values and lays the packaged resource over them; the accessors then read
 * through `text`, which turns unusable entries into none, and put their own fallbacks in place of
 * none.
 */
#include "Penloom/foundation/BundleInfo.h"

#include "OrvaneCore/utilities/Strings.h"
#include "Penloom/foundation/AppLoggingService.h"
#include "platform/base/NumberText.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonReader.h"
#include "platform/system/Bundle.h"

namespace penloom {
namespace {

using platform::Bundle;
using platform::JsonReader;
using platform::JsonValue;

constexpr std::string_view kNameKey = "CFBundleName";
constexpr std::string_view kDisplayNameKey = "CFBundleDisplayName";
constexpr std::string_view kVersionKey = "CFBundleShortVersionString";
constexpr std::string_view kBuildNumberKey = "CFBundleVersion";

}  // namespace

BundleInfo BundleInfo::main() {
    // These entries go in first, so that a packaged entry of the same key replaces them and a
    // resource that cannot be read still leaves a name and a version.
    JsonValue dictionary = JsonValue::object({{kNameKey, Bundle::kName}, {kVersionKey, Bundle::version()}});
    try {
        const JsonValue packaged = JsonValue::parse(Bundle::main().read("info.json"));
        for (const auto& [key, value] : JsonReader(packaged).members())
            dictionary.set(key, value.as<JsonValue>());
    } catch (const platform::Error&) {
        // Without the cause: a parser's message may quote the token in the file.
        AppLoggingService::shared().warning("The resource info.json is missing or damaged.");
    }
    return BundleInfo(std::move(dictionary));
}

std::optional<std::string> BundleInfo::text(std::string_view key) const {
    const auto entry = JsonReader(dictionary_).find(key);
    // Checking the type first makes a number or a null read as none, where converting it to a
    // string could fail.
    if (!entry || entry->type() != JsonReader::Type::string)
        return std::nullopt;
    return orvane::nilIfEmpty(entry->as<std::string>());
}

std::optional<std::int64_t> BundleInfo::buildNumber() const {
    // A missing entry becomes an empty text, which is no integer and so gives none. The text "34"
    // gives 34, but a JSON number 34 gives none, since `text` accepts strings only.
    return platform::parseInteger(text(kBuildNumberKey).value_or(""));
}

std::string BundleInfo::versionString() const {
    return text(kVersionKey).value_or("0.0.0");
}

std::string BundleInfo::name() const {
    return text(kNameKey).value_or(std::string(orvane::strings::emDash));
}

std::string BundleInfo::displayName() const {
    return text(kDisplayNameKey).value_or(name());
}

}  // namespace penloom
