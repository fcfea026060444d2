// Writes the table of what every available kind's presets draw, or checks that this build draws what it records:
//
//     penloom-preset-digests write tests/fixtures/presets/preset-digests.tsv
//     penloom-preset-digests check tests/fixtures/presets/preset-digests.tsv
//
// A check prints one line for each preset that draws other than the table records, and then exits with 1.

#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "platform/base/Error.h"
#include "platform/system/Files.h"
#include "tools/preset-digests/PresetDigests.h"

#include <iostream>
#include <string_view>

namespace {

using namespace penloom;

std::vector<PresetDigest> drawnDigests() {
    std::vector<PresetDigest> digests;
    for (const PatternKind kind : PatternConfigCodingRegistry::availableKinds())
        for (PresetDigest& digest : presetDigests(kind))
            digests.push_back(std::move(digest));
    return digests;
}

constexpr std::size_t kMaxTableBytes = 1 << 20;

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc == 3 ? argv[1] : "";
    if (command != "write" && command != "check") {
        std::cerr << "usage: penloom-preset-digests write|check TABLE.tsv\n";
        return 2;
    }
    try {
        const std::vector<PresetDigest> drawn = drawnDigests();
        if (command == "write") {
            platform::writeFileAtomically(argv[2], digestTable(drawn));
            std::cout << drawn.size() << " presets written to " << argv[2] << '\n';
            return 0;
        }
        const std::vector<std::string> differences = digestDifferences(parseDigestTable(platform::readFile(argv[2], kMaxTableBytes)), drawn);
        for (const std::string& line : differences)
            std::cout << line << '\n';
        std::cout << drawn.size() << " presets drawn, " << differences.size() << " differences from the table\n";
        return differences.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
