/*
 * Renames the keys of a JSON value by building a new one. The strategy picks the renaming
 * function, and `withMappedKeys` carries it down through nested objects and arrays. With
 * `useDefaultKeys` the value is handed back without that walk.
 */
#include "OrvaneCore/utilities/JsonKeys.h"

#include "OrvaneCore/utilities/Strings.h"
#include "platform/json/JsonReader.h"
#include "platform/text/Unicode.h"

namespace orvane {
namespace {

using platform::JsonReader;
using platform::JsonValue;

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}

/// Underscores at either end stay, and so does a key of one word.
std::string camelCased(std::string_view key) {
    const auto first = key.find_first_not_of('_');
    if (first == key.npos)
        return std::string(key);
    // "_job_id_" gives `first` 1 and `end` 7, so "job_id" is split and the result is "_jobId_".
    const auto end = key.find_last_not_of('_') + 1;
    const auto words = split(key.substr(first, end - first), '_');
    // A single word is not lowercased, so "jobId" does not turn into "jobid".
    if (words.size() == 1)
        return std::string(key);

    std::string result = std::string(key.substr(0, first)) + platform::lowercased(words.front());
    for (std::size_t i = 1; i < words.size(); ++i)
        result += capitalizingFirstLetter(platform::lowercased(words[i]));
    return result.append(key.substr(end));
}

std::string snakeCased(std::string_view key) {
    std::string result;
    for (std::size_t i = 0; i < key.size(); ++i) {
        const bool startsLowerCaseRun = i + 1 < key.size() && isLower(key[i + 1]);
        // A capital starts a word after a non-capital or before a lowercase letter. In "myURLText"
        // that holds for "U" and "T" but not for "R" and "L", giving "my_URL_Text".
        if (i > 0 && isUpper(key[i]) && (!isUpper(key[i - 1]) || startsLowerCaseRun))
            result += '_';
        result += key[i];
    }
    // Lowercasing has to come last because the loop finds word starts by their capitals.
    return platform::lowercased(result);
}

JsonValue withMappedKeys(const JsonReader& json, std::string (*map)(std::string_view)) {
    if (json.type() == JsonReader::Type::object) {
        JsonValue object = JsonValue::object();
        for (const auto& [key, member] : json.members())
            object.set(map(key), withMappedKeys(member, map));
        return object;
    }
    if (json.type() == JsonReader::Type::array) {
        JsonValue array = JsonValue::array();
        for (const JsonReader& element : json.elements())
            array.append(withMappedKeys(element, map));
        return array;
    }
    // Texts, numbers and other plain values are kept; only keys are renamed.
    return json.as<JsonValue>();
}

}  // namespace

JsonValue withConvertedKeys(JsonValue value, KeyDecodingStrategy strategy) {
    if (strategy == KeyDecodingStrategy::useDefaultKeys)
        return value;
    return withMappedKeys(JsonReader(value), camelCased);
}

JsonValue withConvertedKeys(JsonValue value, KeyEncodingStrategy strategy) {
    if (strategy == KeyEncodingStrategy::useDefaultKeys)
        return value;
    return withMappedKeys(JsonReader(value), snakeCased);
}

}  // namespace orvane
