#include "Penloom/inspector/model/FileBytes.h"

#include <cerrno>
#include <fstream>
#include <sstream>
#include <system_error>

namespace penloom {

std::optional<std::string> readFileBytes(const std::filesystem::path& file, std::string& failure) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    if (in && bytes << in.rdbuf())
        return std::move(bytes).str();
    failure = std::error_code(errno, std::generic_category()).message();
    return std::nullopt;
}

}  // namespace penloom
