#pragma once

#include "platform/base/Error.h"

namespace penloom {

/// What was to be opened is not a document package, or is beyond what a document may be.
class CorruptDocumentError : public platform::Error {
public:
    using Error::Error;
};

}  // namespace penloom
