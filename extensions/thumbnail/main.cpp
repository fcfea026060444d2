// penloom-thumbnailer: writes a document package's picture as a PNG for the file manager.

#include "extensions/package/PageRendering.h"
#include "platform/base/NumberText.h"
#include "platform/system/Files.h"

#include <algorithm>
#include <fstream>
#include <iostream>

using namespace penloom::extensions;

namespace {

constexpr int kUsageError = 2;

/// Writes in place: file managers hand over a file they have made, at times the only one that may be written.
void writeOutput(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << bytes << std::flush))
        throw platform::FileError(path, "written", {errno, std::generic_category()});
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto size =
        arguments.size() == 4 && arguments[0] == "-s" ? platform::parseInteger(arguments[1]) : std::nullopt;
    if (!size || *size < 1) {
        std::cerr << "Usage: penloom-thumbnailer -s SIZE INPUT OUTPUT.png\n";
        return kUsageError;
    }
    try {
        const auto side = static_cast<int>(std::min<std::int64_t>(*size, kMaxImageSide));
        writeOutput(arguments[3], provideThumbnail(arguments[2], side));
    } catch (const platform::Error& error) {
        std::cerr << "penloom-thumbnailer: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
