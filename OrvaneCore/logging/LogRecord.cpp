/*
 * Builds the text of a record that the log destinations print.
 */
#include "OrvaneCore/logging/LogRecord.h"

#include <fmt/format.h>

#include <filesystem>
#include <vector>

namespace orvane {
namespace {

std::string described(const std::map<std::string, std::string>& data) {
    std::vector<std::string> entries;
    // The map iterates in key order, so equal data always prints alike.
    for (const auto& [key, value] : data)
        entries.push_back(fmt::format("\"{}\": {}", key, value));
    return fmt::format("[{}]", fmt::join(entries, ", "));
}

}  // namespace

std::string LogRecord::formatted(std::string_view messagePrefix) const {
    // Only the stem is kept: "src/Foo.cpp" becomes "Foo".
    std::string text = fmt::format("{}.{}:{} - {}{}", std::filesystem::path(location.file).stem().string(),
                                   location.function, location.line, messagePrefix, message);
    // Data that is present but empty still prints, as "[]".
    if (data)
        text += "\nLog Data: " + described(*data);
    return text;
}

}  // namespace orvane
