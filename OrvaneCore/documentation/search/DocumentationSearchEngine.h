#pragma once

#include "OrvaneCore/documentation/pages/DocumentationPage.h"
#include "OrvaneCore/documentation/pages/DocumentationURLProvider.h"
#include "OrvaneCore/documentation/search/DocumentationSearchResult.h"
#include "platform/system/Timer.h"

namespace orvane {

/// Full-text search over the sections of documentation pages, ignoring case and diacritics. Main thread only.
class DocumentationSearchEngine {
public:
    static constexpr int headingWeight = 100;
    static constexpr int pageTitleWeight = 10;
    static constexpr int bodyWeight = 1;

    DocumentationSearchEngine() = default;
    DocumentationSearchEngine(const DocumentationSearchEngine&) = delete;
    DocumentationSearchEngine& operator=(const DocumentationSearchEngine&) = delete;

    /// True once a build has completed. The index never changes after that.
    [[nodiscard]] bool isReady() const noexcept { return isBuilt_; }

    /// Indexes one page per turn of the main queue, then calls `onBuilt`. Replaces a build that is under way, and
    /// does nothing when the engine is ready.
    void build(std::vector<DocumentationPage> pages, std::shared_ptr<const DocumentationURLProvider> urlProvider,
               std::optional<std::string> localeCode = std::nullopt, std::function<void()> onBuilt = {});
    /// Abandons the build that is under way, if any.
    void cancelBuild() noexcept { nextStep_.stop(); }

    /// Every section that holds the trimmed query in its heading, its page's title or its body: best first, equals in
    /// reading order. Nothing for a blank query, or before the engine is ready.
    [[nodiscard]] std::vector<DocumentationSearchResult> search(std::string_view query) const;

private:
    struct Entry {
        std::string anchorID;
        platform::SearchableText heading;
        platform::SearchableText body;
    };
    struct IndexedPage {
        std::string pageID;
        platform::SearchableText title;
        std::vector<Entry> entries;
    };
    struct Build;
    struct Hit;

    void scheduleNextPage(const std::shared_ptr<Build>& build);
    [[nodiscard]] std::vector<Hit> hits(const platform::SearchableText& query) const;

    std::vector<IndexedPage> index_;
    bool isBuilt_ = false;
    platform::Timer nextStep_;
};

}  // namespace orvane
