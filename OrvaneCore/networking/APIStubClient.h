#pragma once

#include "OrvaneCore/networking/APIClient.h"

namespace orvane {

/// A client that answers routes without the network.
class APIStubClient : public APIClient {
public:
    /// The canned answer it holds for the route; none when the route should go to the network.
    [[nodiscard]] virtual std::optional<APIStub> stub(const APIConfiguration& route) const = 0;
};

}  // namespace orvane
