/*
 * Times three parts of documentation search: building an index, reducing section markdown to plain
 * text, and answering queries. Library writes generated pages to a temporary folder and then tells
 * the engine where each one lies. The index and query benchmarks both go through buildIndex, which
 * returns only once the engine is ready. Every generator starts from seed 1, so all the benchmarks
 * work on the same text.
 */
#include "OrvaneCore/documentation/search/DocumentationSearchEngine.h"
#include "OrvaneCore/documentation/sections/DocumentationSectioner.h"
#include "platform/system/Files.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TemporaryDirectory.h"
#include "platform/text/Regex.h"
#include "platform/text/Unicode.h"

#include <benchmark/benchmark.h>

#include <random>

namespace orvane {
namespace {

constexpr int kPageCount = 200;
constexpr std::size_t kPageBytes = 20'000;
constexpr int kWordsPerSection = 150;

constexpr std::string_view kWords[] = {
    "the",    "pen", "draws", "every",   "**layer**", "on",     "paper", "with",   "a",         "steady",
    "stroke", "and", "café",  "pattern", "`speed`",   "margin", "of",    "to",     "[mask](m)", "export",
    "wobble", "ink", "seed",  "curve",   "fill",      "is",     "when",  "choose", "plotter",   "width.\n",
};

std::string randomPage(std::mt19937& random) {
    // The standard fixes the sequence of mt19937, and a plain remainder keeps the words the same
    // under every standard library, which a distribution would not promise.
    const auto word = [&random] { return kWords[random() % std::size(kWords)]; };
    std::string text;
    // The size is tested only between sections, so a page ends with a whole section and passes
    // kPageBytes by less than one section.
    while (text.size() < kPageBytes) {
        text.append("\n## About ").append(word()).append("\n\n");
        for (int count = 0; count < kWordsPerSection; ++count)
            text.append(word()).append(" ");
    }
    return text;
}

/// 200 pages of 20 KB, in sections of about 1 KB.
class Library : public DocumentationURLProvider {
public:
    Library() {
        std::mt19937 random(1);
        for (int index = 0; index < kPageCount; ++index) {
            const std::string name = "Page" + std::to_string(index);
            platform::writeFileAtomically(folder_.path() / name, randomPage(random));
            pages.push_back({.pageID = name, .filename = name, .title = name});
        }
    }

    // The name alone decides the path, and the file is not checked for existence, so names must
    // come from `pages`.
    std::optional<std::filesystem::path> url(const std::string& filename, const std::string&,
                                             const std::optional<std::string>&) const override {
        return folder_.path() / filename;
    }

    std::vector<DocumentationPage> pages;

private:
    platform::TemporaryDirectory folder_;
};

// Nothing else here drains the main queue, so without the drain in this loop work posted there
// would never run. The loop has no time limit.
void buildIndex(DocumentationSearchEngine& engine, const std::shared_ptr<Library>& library) {
    engine.build(library->pages, library);
    while (!engine.isReady())
        platform::MainQueue::drain();
}

void DocumentationIndex(benchmark::State& state) {
    const auto library = std::make_shared<Library>();
    // The pages are written before the loop; each iteration times a fresh engine, its destruction
    // included.
    for (auto _ : state) {
        DocumentationSearchEngine engine;
        buildIndex(engine, library);
    }
}
BENCHMARK(DocumentationIndex)->Unit(benchmark::kMillisecond);

/// The reduction as regular expressions state it, which the index used before.
std::string plainTextByExpressions(std::string_view markdown) {
    // The order matters. Images go before links, because the link pattern would turn "![a](b)"
    // into "!a". White space goes last, because earlier steps leave gaps: "a | b" becomes "a",
    // three spaces and "b", then "a b". The expressions are compiled once, on the first call.
    static const std::pair<platform::Regex, std::string_view> reductions[] = {
        {platform::Regex(R"(!\[([^\]]*+)\]\([^)]*+\))"), "$1"},
        {platform::Regex(R"(\[([^\]]*+)\]\([^)]*+\))"), "$1"},
        {platform::Regex(R"(^#{1,6}\s+|[*_`])"), ""},
        {platform::Regex(R"([|>]|^\s*[-+]\s+)"), " "},
        {platform::Regex(R"(\s+)"), " "},
    };
    std::string text(markdown);
    for (const auto& [pattern, replacement] : reductions)
        text = pattern.replaceAll(text, replacement);
    return std::string(platform::trimmed(text));
}

/// The plain text of every section of the pages, ours against the regular expressions.
void DocumentationPlainText(benchmark::State& state, std::string (*reduce)(std::string_view)) {
    std::mt19937 random(1);
    std::vector<std::string> chunks;
    // Sectioning happens before the timing, so an iteration measures only the reduction of all the
    // chunks.
    for (int index = 0; index < kPageCount; ++index)
        for (auto& section : DocumentationSectioner::sections(randomPage(random), "Page"))
            chunks.push_back(std::move(section.markdownChunk));
    for (auto _ : state)
        for (const std::string& chunk : chunks)
            benchmark::DoNotOptimize(reduce(chunk));
}
BENCHMARK_CAPTURE(DocumentationPlainText, ours, DocumentationSectioner::plainText)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DocumentationPlainText, expressions, plainTextByExpressions)->Unit(benchmark::kMillisecond);

void DocumentationQuery(benchmark::State& state, std::string_view query) {
    // Shared by all the queries: whichever runs first builds the index, outside its timed loop,
    // and the later ones reuse it.
    static DocumentationSearchEngine engine;
    if (!engine.isReady())
        buildIndex(engine, std::make_shared<Library>());
    for (auto _ : state)
        state.counters["results"] = static_cast<double>(engine.search(query).size());
}
BENCHMARK_CAPTURE(DocumentationQuery, oneLetter, "e")->Unit(benchmark::kMillisecond);
// The pages spell it "café", so the query differs in case and in accent.
BENCHMARK_CAPTURE(DocumentationQuery, commonWord, "Cafe")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(DocumentationQuery, phrase, "steady pen stroke")->Unit(benchmark::kMillisecond);
// No word, heading or title of the pages contains a z.
BENCHMARK_CAPTURE(DocumentationQuery, noMatch, "ez")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orvane
