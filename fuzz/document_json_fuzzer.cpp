#include "Penloom/document/model/PenloomDocumentModel.h"

#include <cstdlib>

using namespace penloom;
using namespace platform;

// Whatever can be opened must be savable, and what was saved must open and save to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    PenloomDocumentModel model;
    try {
        model = decodeJson<PenloomDocumentModel>({data, size});
    } catch (const Error&) {
        return 0;
    }
    const std::string saved = model.toJson().dump();
    if (decodeJson<PenloomDocumentModel>(saved).toJson().dump() != saved)
        std::abort();
    return 0;
}
