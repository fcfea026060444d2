/*
 * Each number consumed from the input must format and parse back equal, and its three-decimal text
 * must parse too.
 */
#include "platform/base/NumberText.h"

#include <cstdlib>

using namespace platform;

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    std::string_view text(data, size);
    (void)parseInteger(text);
    while (const auto number = consumeNumber(text)) {
        if (parseNumber(formatNumber(*number)) != number || !parseNumber(formatFixed(*number, 3)))
            std::abort();
    }
    return 0;
}
