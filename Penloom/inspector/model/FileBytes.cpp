/*
 * Turns the platform's exceptions into an empty result with a message.
 */
#include "Penloom/inspector/model/FileBytes.h"

#include "platform/system/Files.h"

namespace penloom {

std::optional<std::string> readFileBytes(const std::filesystem::path& file, std::size_t maxBytes,
                                         std::string& failure) {
    try {
        return platform::readFile(file, maxBytes);
    } catch (const platform::FileError& error) {
        // `invalid_argument` gets its own text because the system's wording would not mention the
        // file type.
        failure = error.cause() == std::errc::invalid_argument ? "Not a regular file" : error.cause().message();
        return std::nullopt;
    }
}

}  // namespace penloom
