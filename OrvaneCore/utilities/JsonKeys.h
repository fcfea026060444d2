#pragma once

#include "platform/json/JsonValue.h"

namespace orvane {

/// How the keys of received JSON become the keys that its reader asks for.
enum class KeyDecodingStrategy {
    useDefaultKeys,
    convertFromSnakeCase,  ///< "job_id" is read as "jobId".
};

/// How the keys of a value become the keys that are sent.
enum class KeyEncodingStrategy {
    useDefaultKeys,
    convertToSnakeCase,  ///< "widthMM" is written as "width_mm", "myURLText" as "my_url_text".
};

/// The value with the keys of all its objects, at any depth, converted for reading.
[[nodiscard]] platform::JsonValue withConvertedKeys(platform::JsonValue value, KeyDecodingStrategy strategy);
/// The value with the keys of all its objects, at any depth, converted for sending.
[[nodiscard]] platform::JsonValue withConvertedKeys(platform::JsonValue value, KeyEncodingStrategy strategy);

}  // namespace orvane
