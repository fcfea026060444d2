#include "OrvaneCore/downloads/transfer/DownloadPlan.h"

#include <cstdlib>

// Whatever a server or a caller sends, the chosen name must stay inside the destination folder.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string text(data, size);
    for (const auto& plan : {orvane::DownloadPlan::from({"http://h/" + text}, {{"Content-Disposition", text}}),
                             orvane::DownloadPlan::from({"http://h/", text}, {})}) {
        const std::string path = (std::filesystem::path("/out") / plan.finalFilename.c_str()).lexically_normal();
        if (!path.starts_with("/out/") || path.ends_with('/'))
            std::abort();
    }
    return 0;
}
