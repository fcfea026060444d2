#include "fuzz/ScratchFolder.h"
#include "platform/system/UserDefaults.h"

#include <fstream>

using namespace platform;

// A settings file of any content opens (a corrupt one as empty), reads as typed values and takes a new value.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::filesystem::path& scratch = fuzzScratchFolder();
    // Each input starts from an empty folder: no settings file, and no temporary sibling of an earlier write.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(scratch))
        std::filesystem::remove_all(entry.path());
    const std::filesystem::path file = scratch / "settings.json";
    std::ofstream(file, std::ios::binary).write(data, static_cast<std::streamsize>(size));

    UserDefaults defaults(file);
    for (const char* key : {"defaultMargins", "lastUsedPattern", "units", ""}) {
        (void)defaults.get<double>(key);
        (void)defaults.get<std::int64_t>(key);
        (void)defaults.get<std::string>(key);
        (void)defaults.get<bool>(key);
        (void)defaults.get<JsonValue>(key);
    }
    defaults.set("fuzzed", JsonValue(1.5));
    if (UserDefaults(file).get<double>("fuzzed") != 1.5)
        std::abort();
    return 0;
}
