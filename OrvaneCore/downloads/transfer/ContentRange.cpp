/*
 * Reads the first byte and the total size out of a "Content-Range" header.
 */
#include "OrvaneCore/downloads/transfer/ContentRange.h"

#include "platform/base/NumberText.h"
#include "platform/text/Unicode.h"

namespace orvane {

ContentRange contentRangeOf(const platform::HttpHeaders& headers) {
    constexpr std::string_view kUnit = "bytes";
    const std::string text = platform::lowercased(platform::headerValue(headers, "Content-Range").value_or(""));
    if (!text.starts_with(kUnit))
        return {};
    const std::string_view range = platform::trimmed(std::string_view(text).substr(kUnit.size()));
    return {.start = platform::parseInteger(range.substr(0, range.find('-'))),
            .total = platform::parseInteger(range.substr(range.rfind('/') + 1))};
}

}  // namespace orvane
