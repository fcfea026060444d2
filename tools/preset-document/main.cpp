// Writes a new document of one preset, for opening the program on a known drawing:
//
//     penloom-preset-document guilloche 1 guilloche.penloom

#include "Penloom/document/PenloomDocument.h"
#include "Penloom/document/snapshot/PenloomDocumentSnapshot.h"
#include "platform/base/EnumNames.h"

#include <charconv>
#include <iostream>

// Creates a document from the named kind and preset index, captures its model as a snapshot and
// writes the snapshot's package to the given path. It exits with 2 before creating anything when
// the kind or index cannot be read, and with 1 when a later step throws.
int main(int argc, char** argv) {
    using namespace penloom;
    if (argc != 4) {
        std::cerr << "usage: penloom-preset-document KIND PRESET-INDEX OUT.penloom\n";
        return 2;
    }
    const auto kind = platform::caseNamed<PatternKind>(argv[1]);
    const std::string_view indexText = argv[2];
    std::int64_t index = 0;
    // from_chars reports failure through ec and does not throw, so an unreadable number is handled
    // here.
    if (!kind || std::from_chars(indexText.data(), indexText.data() + indexText.size(), index).ec != std::errc{}) {
        std::cerr << "no preset " << argv[2] << " of a kind named " << argv[1] << '\n';
        return 2;
    }
    try {
        const auto document = PenloomDocument::create(*kind, index);
        PenloomDocumentSnapshot::capture(document->model()).package.write(argv[3]);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
