#include "OrvaneCore/utilities/Data.h"
#include "Penloom/export/plotserver/api/InkrelayAPIRouter.h"
#include "Penloom/export/plotserver/api/InkrelayJob.h"
#include "Penloom/export/plotserver/api/InkrelayServerSettings.h"
#include "Penloom/export/plotserver/api/InkrelayVersion.h"

using namespace penloom;

namespace {

/// Decodes the bytes as the answer to `route`, the way the client does; a decoding error is the only way out.
template <typename Answer>
void decodeAs(std::string_view bytes, const InkrelayAPIRouter& route) {
    try {
        (void)orvane::decoded<Answer>(bytes, route.keyDecodingStrategy());
    } catch (const platform::JsonError&) {
    }
}

}  // namespace

// The plot server's answers to a connection test, a settings request and a job: the same bytes as each kind.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view bytes(data, size);
    decodeAs<DTO::InkrelayVersion>(bytes, InkrelayAPIRouter::getVersion("plotter.local", "key"));
    decodeAs<DTO::InkrelayServerSettings>(bytes, InkrelayAPIRouter::getSettings("plotter.local", "key"));
    decodeAs<DTO::InkrelayJob>(bytes, InkrelayAPIRouter::submitJob("plotter.local", "key", {}));
    return 0;
}
