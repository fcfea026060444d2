#pragma once

#include "platform/json/JsonReader.h"

#include <filesystem>
#include <string>

namespace orvane {

/// A JSON string that holds an absolute URL. Throws `platform::JsonError`.
[[nodiscard]] std::string decodeURL(const platform::JsonReader& json);

/// The path in a JSON string that holds a "file:" URL. Throws `platform::JsonError`.
[[nodiscard]] std::filesystem::path decodeFileURL(const platform::JsonReader& json);

}  // namespace orvane
