/*
 * Builds canned responses and loads their bodies. A stub holds only the file's name until `data()`
 * reads it, so a missing file shows up there and not on creation.
 */
#include "OrvaneCore/networking/APIStub.h"

#include "OrvaneCore/networking/APIError.h"

namespace orvane {

APIStub APIStub::withFile(HTTPStatusCode status, std::optional<std::string> filename, std::string fileExtension,
                          platform::Bundle bundle, Delay delay) {
    APIStub stub{.httpStatusCode = status, .delay = delay};
    // Without a name `jsonData` stays empty, which `data()` reports as no body.
    if (filename)
        stub.jsonData = JSONData{std::move(bundle), std::move(*filename), std::move(fileExtension)};
    return stub;
}

APIStub APIStub::withData(HTTPStatusCode status, std::optional<std::string> data, Delay delay) {
    return {.jsonData = JSONData{.bundle = platform::Bundle::main(), .data = std::move(data)},
            .httpStatusCode = status,
            .delay = delay};
}

APIStub APIStub::withNetworkError(const platform::HttpTransportError& error, Delay delay) {
    return {.networkError = error, .delay = delay};
}

std::optional<std::string> APIStub::data() const {
    if (!jsonData)
        return std::nullopt;
    // Direct bytes take precedence over a file, even when they are empty.
    if (jsonData->data)
        return jsonData->data;

    // The dot is added only with an extension: "user" and "json" give "user.json", while "user"
    // alone stays "user".
    const std::string name =
        jsonData->filename + (jsonData->fileExtension.empty() ? "" : ".") + jsonData->fileExtension;
    if (jsonData->filename.empty() || !jsonData->bundle.find(name))
        throw APIError(APIError::Kind::missingStubJSONFile);
    return jsonData->bundle.read(name);
}

}  // namespace orvane
