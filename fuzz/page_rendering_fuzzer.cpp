#include "extensions/package/PageRendering.h"
#include "platform/base/Error.h"

#include <cstdlib>

using namespace penloom::extensions;

/// The PDF library leaks on some broken files; the thumbnailer's child process that runs it ends straight after.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

// In process, as the thumbnailer's child runs it, so that the sanitizers watch the rendering itself.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    try {
        if (!renderFirstPage(std::string_view(data, size), 64)->pngData().starts_with("\x89PNG"))
            std::abort();
    } catch (const platform::Error&) {
    }
    return 0;
}
