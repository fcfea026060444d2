#include "Penloom/document/model/PenloomDocumentModel.h"

#include <cstdlib>

using namespace penloom;
using namespace platform;

// What was saved must open and save to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    std::string saved;
    try {
        saved = decodeJson<PenloomDocumentModel>({data, size}).toJson().dump();
    } catch (const Error&) {
        return 0;
    }
    if (decodeJson<PenloomDocumentModel>(saved).toJson().dump() != saved)
        std::abort();
    return 0;
}
