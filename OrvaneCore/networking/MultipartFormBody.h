#pragma once

#include "OrvaneCore/utilities/JsonKeys.h"

#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace orvane {

/// A request body in the multipart/form-data format (RFC 7578).
struct MultipartFormBody {
    /// A value sent as compact JSON.
    struct Json {
        std::string name;
        platform::JsonValue value;
        KeyEncodingStrategy keyEncodingStrategy = KeyEncodingStrategy::useDefaultKeys;
    };
    /// The contents of the file at `url`, announced as `filename`.
    struct File {
        std::string name;
        std::string filename;
        std::string mimeType;
        std::filesystem::path url;
    };
    /// Bytes given directly.
    struct Data {
        std::string name;
        std::optional<std::string> filename;
        std::string mimeType;
        std::string bytes;
    };
    using Part = std::variant<Json, File, Data>;

    std::string body;
    std::string boundary;  ///< Belongs in the request's content type.

    /// Frames the parts with a new random boundary. Quotes and line breaks in names are percent-escaped.
    /// Throws when a value cannot be encoded or a file cannot be read.
    [[nodiscard]] static MultipartFormBody build(const std::vector<Part>& parts);
};

}  // namespace orvane
