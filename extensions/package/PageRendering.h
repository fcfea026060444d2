#pragma once

#include "platform/graphics/BitmapContext.h"

#include <filesystem>

namespace penloom::extensions {

inline constexpr int kMaxImageSide = 4096;  ///< In pixels.

/// The first page of a PDF, shrunk or enlarged to fit a square of `side` pixels (1 to `kMaxImageSide`).
/// Throws `Error` when the bytes are not a PDF with a page.
[[nodiscard]] std::unique_ptr<platform::BitmapContext> renderFirstPage(std::string_view pdf, int side);

/// A package's picture as PNG bytes, `side` pixels on its longer side. The PDF is rendered in a child process with
/// bounded time and memory, so a hostile one ends in an `Error`. Call it before the program starts threads.
[[nodiscard]] std::string provideThumbnail(const std::filesystem::path& package, int side);

}  // namespace penloom::extensions
