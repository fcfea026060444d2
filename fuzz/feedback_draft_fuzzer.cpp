#include "Penloom/remote/FeedbackCache.h"

#include <cstdlib>

using namespace penloom;

// Any bytes either are no draft or give a text that saves to a draft of the same text.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const auto text = FeedbackCache::decode({data, size});
    if (text && FeedbackCache::decode(FeedbackCache::encode(*text)) != text)
        std::abort();
    return 0;
}
