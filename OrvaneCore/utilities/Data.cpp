/*
 * Turns raw bytes into text, either through the JSON parser or by a UTF-8 check.
 */
#include "OrvaneCore/utilities/Data.h"

#include "platform/json/JsonError.h"
#include "platform/text/Unicode.h"

namespace orvane {

std::string prettyPrintedJSONString(std::string_view bytes) {
    try {
        return platform::JsonValue::parse(bytes).dump(platform::JsonValue::Layout::pretty);
    } catch (const platform::JsonError&) {
        return platform::validUtf8(bytes);
    }
}

std::string utf8String(std::string_view bytes) {
    std::string text = platform::validUtf8(bytes);
    // Replacing an invalid byte changes the text, so equality shows the input was valid.
    return text == bytes ? text : std::string();
}

}  // namespace orvane
