#pragma once

#include "platform/base/EnumNames.h"

namespace penloom {

/// Which of a configuration's two views of its parameters is active.
enum class ParameterMode {
    design,   ///< A few knobs that suit sliders, turned into the engine's quantities by the configuration.
    formula,  ///< The engine's own quantities.
};

constexpr auto caseNames(ParameterMode) {
    return platform::nameTable("design", "formula");
}

}  // namespace penloom
