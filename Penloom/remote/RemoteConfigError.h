#pragma once

#include "platform/base/Error.h"

#include <string>

namespace penloom {

/// A download of the remote configuration that brought no usable answer.
class RemoteConfigError : public platform::Error {
public:
    enum class Kind {
        badURL,             ///< The configured address is no http or https address.
        badServerResponse,  ///< The status lies outside 200 to 299.
    };

    RemoteConfigError(Kind kind, const std::string& text) : Error(text), kind_(kind) {}

    [[nodiscard]] Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

}  // namespace penloom
