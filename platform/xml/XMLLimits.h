#pragma once

#include <cstddef>

namespace platform {

/// Bounds on the time and memory that one untrusted document can cost.
struct XMLLimits {
    std::size_t maxBytes = 64 * 1024 * 1024;  ///< Size of the document.
    std::size_t maxDepth = 256;               ///< Nesting of elements; the root is at depth 1.
    std::size_t maxNodes = 4'000'000;         ///< Elements and attributes together.
};

}  // namespace platform
