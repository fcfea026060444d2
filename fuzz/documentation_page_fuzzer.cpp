/*
 * Cuts the input, taken as one documentation page, into sections and makes a snippet of each with
 * the section's own heading as the query, then walks the whole page; a broken rule aborts.
 */
#include "OrvaneCore/documentation/markdown/MarkdownDocument.h"
#include "OrvaneCore/documentation/search/Snippet.h"
#include "OrvaneCore/documentation/sections/DocumentationSectioner.h"

#include <cstdlib>

using namespace orvane;

namespace {

void checkSnippet(const platform::SearchableText& text, const platform::SearchableText& query) {
    const Snippet snippet = makeSnippet(text, query, text.find(query));
    std::size_t previousEnd = 0;
    // Bold runs must be non-empty, ordered and inside the text; touching runs such as 0 to 3 and 3
    // to 5 pass.
    for (const auto& [begin, end] : snippet.boldRuns) {
        if (begin < previousEnd || begin >= end || end > snippet.text.size())
            std::abort();
        previousEnd = end;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const std::string_view page(data, size);
    for (const DocumentationSection& section : DocumentationSectioner::sections(page, "page"))
        checkSnippet(platform::SearchableText(section.markdownChunk), platform::SearchableText(section.headingText));

    int depth = 0;
    MarkdownDocument(page).walk([&](const MarkdownNode&) { ++depth; }, [&](const MarkdownNode&) { --depth; });
    if (depth != 0)
        std::abort();
    return 0;
}
