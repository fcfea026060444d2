#pragma once

#include "OrvaneCore/networking/HTTPStatusCode.h"
#include "platform/net/HttpTransportError.h"
#include "platform/system/Bundle.h"

#include <chrono>

namespace orvane {

/// A canned response that a stub client serves in place of the network.
struct APIStub {
    using Delay = std::optional<std::chrono::duration<double>>;

    /// The canned body: given directly, or the resource `filename.fileExtension` of `bundle`.
    struct JSONData {
        platform::Bundle bundle;
        std::string filename = {};
        std::string fileExtension = {};
        std::optional<std::string> data = {};
    };

    std::optional<JSONData> jsonData = {};
    std::optional<platform::HttpTransportError> networkError = {};
    HTTPStatusCode httpStatusCode = HTTPStatusCode::http200OK;
    Delay delay = {};

    /// Answers with a file; without a file name, with no body.
    [[nodiscard]] static APIStub withFile(HTTPStatusCode status, std::optional<std::string> filename,
                                          std::string fileExtension, platform::Bundle bundle, Delay delay = {});
    /// Answers with the given bytes.
    [[nodiscard]] static APIStub withData(HTTPStatusCode status, std::optional<std::string> data, Delay delay = {});
    /// Stands for a failure of the network.
    [[nodiscard]] static APIStub withNetworkError(const platform::HttpTransportError& error, Delay delay = {});

    /// The body. Throws `APIError` (`missingStubJSONFile`) when its file does not exist.
    [[nodiscard]] std::optional<std::string> data() const;
};

}  // namespace orvane
