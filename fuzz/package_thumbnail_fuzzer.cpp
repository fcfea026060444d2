#include "extensions/package/PackageThumbnail.h"
#include "extensions/package/PageRendering.h"
#include "fuzz/ScratchFolder.h"
#include "platform/system/Files.h"

#include <fstream>

using namespace penloom::extensions;

/// The PDF library leaks on some broken files; the child process that runs it ends straight after.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::filesystem::path& package = fuzzScratchFolder();
    std::ofstream(package / "thumbnail.pdf", std::ios::binary) << std::string_view(data, size);
    // Through the child process that the thumbnailer renders in, as a file manager would have it.
    try {
        const std::string png = provideThumbnail(package, 32);
        if (!png.starts_with("\x89PNG"))
            std::abort();
    } catch (const platform::Error&) {
    }
    return 0;
}
