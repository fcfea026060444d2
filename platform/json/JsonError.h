#pragma once

#include "platform/base/Error.h"

namespace platform {

/// JSON that is malformed, does not have the expected form, or cannot be written. The text names the key path.
class JsonError : public Error {
public:
    using Error::Error;
};

}  // namespace platform
