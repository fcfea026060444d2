#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

/// Finds the files of documentation pages.
class DocumentationURLProvider {
public:
    virtual ~DocumentationURLProvider() = default;

    /// Where the file is; none when there is no such file. Without a locale code, the user's language applies.
    [[nodiscard]] virtual std::optional<std::filesystem::path>
    url(const std::string& filename, const std::string& fileExtension,
        const std::optional<std::string>& localeCode) const = 0;
};

}  // namespace orvane
