#include "OrvaneCore/downloads/transfer/DownloadFilenames.h"
#include "OrvaneCore/downloads/transfer/DownloadPlan.h"

#include <cstdlib>

// Whatever a server or a caller sends, the chosen name must stay inside the destination folder and be none of the
// names the service keeps there for its own files.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string text(data, size);
    for (const auto& plan : {orvane::DownloadPlan::from({"http://h/" + text}, {{"Content-Disposition", text}}),
                             orvane::DownloadPlan::from({"http://h/", text}, {})}) {
        const std::string path = (std::filesystem::path("/out") / plan.finalFilename.c_str()).lexically_normal();
        if (!path.starts_with("/out/") || path.ends_with('/'))
            std::abort();
        if (orvane::isReservedFilename(std::filesystem::path(path).filename().string()))
            std::abort();
    }
    return 0;
}
