#pragma once

#include "platform/system/CancellationToken.h"

#include <filesystem>
#include <optional>
#include <string>

namespace orvane {

/// The SHA-256 digest of a file of any size, in lower-case hexadecimal; none when cancelled.
/// Throws `platform::FileError`.
[[nodiscard]] std::optional<std::string>
sha256OfFile(const std::filesystem::path& file,
             const platform::CancellationToken& cancellation = platform::CancellationToken::never());

}  // namespace orvane
