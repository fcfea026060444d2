/*
 * Builds a search index from documentation pages and ranks their sections against a query. A build
 * runs as a chain of timer steps that share one `Build`; its index moves into the engine after the
 * last page, so a search never sees a partial one. `search` collects hits with `hits`, sorts them
 * by score and turns them into results that own their texts.
 */
#include "OrvaneCore/documentation/search/DocumentationSearchEngine.h"

#include "OrvaneCore/documentation/pages/DocumentationPageViewModel.h"
#include "OrvaneCore/documentation/sections/DocumentationSectioner.h"
#include "platform/text/Unicode.h"

#include <algorithm>

namespace orvane {

using platform::SearchableText;

/// A build that is under way.
struct DocumentationSearchEngine::Build {
    std::vector<DocumentationPage> pages;
    std::shared_ptr<const DocumentationURLProvider> urlProvider;
    std::optional<std::string> localeCode;
    std::function<void()> onBuilt;
    std::vector<IndexedPage> index;

    [[nodiscard]] bool isComplete() const noexcept { return index.size() == pages.size(); }

    // The size of `index` doubles as the position in `pages`: with one page indexed, `pages[1]` is
    // next. Call it only while `isComplete()` is false, or the position lies past the end.
    void indexNextPage() {
        const DocumentationPage& page = pages[index.size()];
        // Loading through a view model means that the index holds the text as readers see it, with
        // its placeholders filled.
        DocumentationPageViewModel viewModel(page, urlProvider);
        viewModel.loadContent(localeCode);

        std::vector<Entry> entries;
        for (auto& section : DocumentationSectioner::sections(viewModel.content().value(), page.pageID)) {
            entries.push_back({std::move(section.anchorID), SearchableText(std::move(section.headingText)),
                               SearchableText(std::move(section.bodyText))});
        }
        index.push_back({page.pageID, SearchableText(page.title), std::move(entries)});
    }
};

/// A section that matches.
struct DocumentationSearchEngine::Hit {
    int score;
    // Both pointers lead into `index_`, so a hit must not outlive the search that made it.
    const IndexedPage* page;
    const Entry* entry;
    std::optional<platform::TextRange> inHeading;
    std::optional<platform::TextRange> inBody;

    [[nodiscard]] DocumentationSearchResult result(const SearchableText& query) const {
        const std::string& heading = entry->heading.text();
        return {.anchorID = entry->anchorID,
                .pageID = page->pageID,
                .pageTitle = page->title.text(),
                .heading = heading.empty() ? page->title.text() : heading,
                .snippet = entry->body.text().empty() ? makeSnippet(entry->heading, query, inHeading)
                                                      : makeSnippet(entry->body, query, inBody)};
    }
};

void DocumentationSearchEngine::build(std::vector<DocumentationPage> pages,
                                      std::shared_ptr<const DocumentationURLProvider> urlProvider,
                                      std::optional<std::string> localeCode, std::function<void()> onBuilt) {
    if (isBuilt_)
        return;
    scheduleNextPage(std::make_shared<Build>(
        Build{std::move(pages), std::move(urlProvider), std::move(localeCode), std::move(onBuilt)}));
}

void DocumentationSearchEngine::scheduleNextPage(const std::shared_ptr<Build>& build) {
    // Build steps share this one timer, so starting a new build displaces the pending step of an
    // earlier one. The lambda's copy of the pointer keeps the build alive between steps.
    nextStep_.start({}, [this, build] {
        if (!build->isComplete()) {
            build->indexNextPage();
            scheduleNextPage(build);
            return;
        }
        // The index and the flag are in place before `onBuilt` runs, because that callback may
        // search at once.
        index_ = std::move(build->index);
        isBuilt_ = true;
        if (build->onBuilt)
            build->onBuilt();
    });
}

std::vector<DocumentationSearchResult> DocumentationSearchEngine::search(std::string_view query) const {
    const SearchableText wanted{std::string(platform::trimmed(query))};
    std::vector<Hit> ranked = hits(wanted);
    // The sort has to be stable: `hits` delivers page by page and section by section, and equal
    // scores keep that order.
    std::ranges::stable_sort(ranked, std::greater(), &Hit::score);

    std::vector<DocumentationSearchResult> results;
    results.reserve(ranked.size());
    for (const Hit& hit : ranked)
        results.push_back(hit.result(wanted));
    return results;
}

std::vector<DocumentationSearchEngine::Hit> DocumentationSearchEngine::hits(const SearchableText& query) const {
    std::vector<Hit> found;
    for (const IndexedPage& page : index_) {
        // A match in the title counts for each section of the page, so all of them become hits.
        const int titleScore = page.title.find(query) ? pageTitleWeight : 0;
        for (const Entry& entry : page.entries) {
            const auto inHeading = entry.heading.find(query);
            const auto inBody = entry.body.find(query);
            // Each place counts once, however often the query occurs there. A heading match alone
            // scores 100 and so beats title and body together, at 11; a sum of 0 is no hit.
            if (const int score = (inHeading ? headingWeight : 0) + titleScore + (inBody ? bodyWeight : 0))
                found.push_back({score, &page, &entry, inHeading, inBody});
        }
    }
    return found;
}

}  // namespace orvane
