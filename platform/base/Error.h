#pragma once

#include <stdexcept>

namespace platform {

/// Base of every error the program throws. `what()` is a text fit to show to the user.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace platform
