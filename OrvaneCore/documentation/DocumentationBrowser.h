#pragma once

#include "OrvaneCore/documentation/pages/DocumentationPageViewModel.h"
#include "OrvaneCore/documentation/search/DocumentationSearchEngine.h"

namespace orvane {

/// The state behind a documentation view: its pages and their texts, the selection and the search. Main thread only.
class DocumentationBrowser {
public:
    /// The ID of the page on show.
    platform::Published<std::optional<std::string>> selectedPageID;
    /// The anchor of the section to bring into view. The view that has that section clears it.
    platform::Published<std::optional<std::string>> scrollTarget;
    /// The query as typed. Every change searches at once.
    platform::Published<std::string> searchText;
    /// Emitted after every search.
    platform::Signal<> searched;

    /// Reads no file yet.
    DocumentationBrowser(std::vector<DocumentationPage> pages,
                         std::shared_ptr<const DocumentationURLProvider> urlProvider);

    [[nodiscard]] const std::vector<DocumentationPage>& pages() const noexcept { return pages_; }
    /// Null when no page, or an unknown one, is selected.
    [[nodiscard]] const DocumentationPage* selectedPage() const;
    /// Selects the first page unless one is selected.
    void selectDefaultPage();
    /// The page's one view model, made on first use.
    [[nodiscard]] std::shared_ptr<DocumentationPageViewModel> viewModel(const DocumentationPage& page);

    /// Starts indexing unless that is done. A query typed in the meantime is answered when it ends.
    void buildSearchIndex();
    void cancelSearchIndex() noexcept { searchEngine_.cancelBuild(); }
    /// The query without the white space at its ends; results are on show while it is not empty.
    [[nodiscard]] std::string trimmedSearchText() const;
    [[nodiscard]] const std::vector<DocumentationSearchResult>& searchResults() const noexcept { return results_; }
    /// Goes to the result's page and section, and ends the search.
    void selectSearchResult(const DocumentationSearchResult& result);

private:
    [[nodiscard]] const DocumentationPage* page(const std::optional<std::string>& pageID) const;
    void performSearch();

    std::vector<DocumentationPage> pages_;
    std::shared_ptr<const DocumentationURLProvider> urlProvider_;
    std::map<std::string, std::shared_ptr<DocumentationPageViewModel>> viewModelCache_;
    DocumentationSearchEngine searchEngine_;
    std::vector<DocumentationSearchResult> results_;
    platform::Connection searchOnChange_;
};

}  // namespace orvane
