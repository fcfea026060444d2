#include "extensions/package/PackageThumbnail.h"
#include "extensions/package/PageRendering.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"

#include <fstream>

using namespace penloom::extensions;

/// The PDF library leaks on some broken files; the programs run it in a process that ends straight after.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const platform::TemporaryDirectory package;
    std::ofstream(package.path() / "thumbnail.pdf", std::ios::binary) << std::string_view(data, size);
    try {
        constexpr int kSide = 32;
        const auto bitmap = renderFirstPage(providePreview(package.path()), kSide);
        if (bitmap->width() > kSide || bitmap->height() > kSide)
            std::abort();
    } catch (const platform::Error&) {
    }
    return 0;
}
