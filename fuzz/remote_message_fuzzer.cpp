#include "Penloom/remote/RemoteMessage.h"

#include <cstdlib>

using namespace penloom;

// Whatever decodes must encode, and the encoding must decode to the same message.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    RemoteMessage message;
    try {
        message = platform::decodeJson<RemoteMessage>({data, size});
    } catch (const platform::Error&) {
        return 0;
    }
    if (platform::decodeJson<RemoteMessage>(message.toJson().dump()) != message)
        std::abort();
    return 0;
}
