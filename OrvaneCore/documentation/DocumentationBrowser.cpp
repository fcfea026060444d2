/*
 * Holds the pages, the selection and the search state that a view observes. A change of
 * `searchText` runs the search, which replaces the results before it emits `searched`, so
 * listeners read the new list. The engine answers from an index built separately, and the end of
 * that build reruns a query that is waiting.
 */
#include "OrvaneCore/documentation/DocumentationBrowser.h"

#include "platform/text/Unicode.h"

#include <algorithm>

namespace orvane {

// The callback captures `this`. `searchOnChange_` is the last member, so it is made after
// `searchText` and destroyed before the results that the callback writes.
DocumentationBrowser::DocumentationBrowser(std::vector<DocumentationPage> pages,
                                           std::shared_ptr<const DocumentationURLProvider> urlProvider)
    : pages_(std::move(pages)), urlProvider_(std::move(urlProvider)),
      searchOnChange_(searchText.onChange([this](const std::string&) { performSearch(); })) {}

const DocumentationPage* DocumentationBrowser::selectedPage() const {
    return page(selectedPageID.value());
}

void DocumentationBrowser::selectDefaultPage() {
    if (!selectedPageID.value() && !pages_.empty())
        selectedPageID.set(pages_.front().pageID);
}

std::shared_ptr<DocumentationPageViewModel> DocumentationBrowser::viewModel(const DocumentationPage& page) {
    // The cache goes by page ID alone: a later call with the same ID gets the first view model,
    // even if other fields differ.
    auto& cached = viewModelCache_[page.pageID];
    if (!cached)
        cached = std::make_shared<DocumentationPageViewModel>(page, urlProvider_);
    return cached;
}

void DocumentationBrowser::buildSearchIndex() {
    searchEngine_.build(pages_, urlProvider_, std::nullopt, [this] {
        if (!trimmedSearchText().empty())
            performSearch();
    });
}

std::string DocumentationBrowser::trimmedSearchText() const {
    return std::string(platform::trimmed(searchText.value()));
}

void DocumentationBrowser::selectSearchResult(const DocumentationSearchResult& result) {
    scrollTarget.set(result.anchorID);
    // The anchor is set before this, so an observer of the selection already finds it.
    selectedPageID.set(page(result.pageID) ? std::optional(result.pageID) : std::nullopt);
    // Last, because `result` may be one of the results that this clears.
    searchText.set({});
}

const DocumentationPage* DocumentationBrowser::page(const std::optional<std::string>& pageID) const {
    const auto found =
        std::ranges::find_if(pages_, [&](const DocumentationPage& page) { return page.pageID == pageID; });
    return found == pages_.end() ? nullptr : &*found;
}

void DocumentationBrowser::performSearch() {
    results_ = searchEngine_.search(searchText.value());
    searched.emit();
}

}  // namespace orvane
