#include "Penloom/remote/RemoteConfig.h"

#include <cstdlib>

using namespace penloom;

// Whatever decodes must encode, and the encoding must decode to the same configuration.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    RemoteConfig config;
    try {
        config = RemoteConfig::decode({data, size});
    } catch (const platform::Error&) {
        return 0;
    }
    if (RemoteConfig::decode(config.encode()) != config)
        std::abort();
    return 0;
}
