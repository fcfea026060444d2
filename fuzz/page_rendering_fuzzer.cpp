#include "extensions/package/PageRendering.h"
#include "platform/base/Error.h"

#include <cstdlib>

using namespace penloom::extensions;

/// Leaks are watched for: a run that leaves a bitmap, surface or string of ours behind is reported. What the PDF
/// library and its colour management keep of a broken file, or keep for good once set up, is theirs to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libpoppler\nleak:liblcms2\nleak:libfontconfig\nleak:libfreetype\n";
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
