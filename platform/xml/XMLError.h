#pragma once

#include "platform/base/Error.h"

namespace platform {

/// A document that is not well-formed, relies on entity expansion or exceeds a limit.
class XMLError : public Error {
public:
    using Error::Error;
};

}  // namespace platform
