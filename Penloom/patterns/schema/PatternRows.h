#pragma once

#include "Penloom/foundation/parameters/Rows.h"

#include <string_view>

namespace penloom::rows {

/// The slider over an engine's seeds, which shows no number.
[[nodiscard]] ParameterDescriptor variation(FieldBinding<std::int64_t> seed,
                                            std::string_view labelKey = "Inspector.Pattern.truchetVariationLabel");

}  // namespace penloom::rows
