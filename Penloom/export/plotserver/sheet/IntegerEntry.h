#pragma once

#include "platform/base/ClosedRange.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace penloom {

/// The number typed into a slider row's field, clamped into `range`. None unless the text, less spaces and tabs at its
/// ends, is a 64-bit decimal integer with at most one sign.
[[nodiscard]] std::optional<std::int64_t> committedInteger(std::string_view text,
                                                           platform::ClosedRange<std::int64_t> range);

}  // namespace penloom
