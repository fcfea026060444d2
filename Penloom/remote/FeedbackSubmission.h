#pragma once

#include "OrvaneCore/networking/APIClient.h"
#include "Penloom/remote/Feedback.h"

namespace penloom {

/// Posts the feedback's wire record through the feedback route, once. Blocks until the answer is there; a failure
/// of the request (`APIError`, `platform::HttpTransportError`) is thrown unchanged.
void submitFeedback(const orvane::APIClient& client, const Feedback& feedback,
                    const platform::CancellationToken& cancellation = platform::CancellationToken::never());

}  // namespace penloom
