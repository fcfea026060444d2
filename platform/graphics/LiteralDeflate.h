#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Raw deflate data for `data` as one block of Huffman codes for its bytes, without the search for repeats: several
/// times quicker than zlib's own coding of literals, and as small. The block ends on a byte, after an empty stored
/// block unless it is `isLast`, so that blocks made apart can be joined.
[[nodiscard]] std::string deflateLiterals(std::string_view data, bool isLast);

}  // namespace platform
