#pragma once

#include "Penloom/foundation/Localization.h"
#include "Penloom/patterns/catalog/PatternKind.h"
#include "platform/base/Error.h"

namespace penloom {

/// A configuration was asked of a kind that the catalogue lists but the program cannot draw.
class PatternUnavailableError : public platform::Error {
public:
    explicit PatternUnavailableError(PatternKind kind)
        : Error(localizedFormat("Error.Pattern.unavailable", localizedName(kind))) {}
};

}  // namespace penloom
