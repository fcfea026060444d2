#pragma once

#include "platform/text/SearchableText.h"

namespace orvane {

/// A short piece of a text in which a query stands out.
struct Snippet {
    static constexpr std::size_t snippetContextBefore = 40;  ///< Characters kept before the first match.
    static constexpr std::size_t snippetContextAfter = 140;  ///< Characters kept after it.

    std::string text;                           ///< With "…" at each end that was cut.
    std::vector<platform::TextRange> boldRuns;  ///< In bytes of `text`; in order and apart.

    bool operator==(const Snippet&) const = default;
};

/// The piece of `source` around `firstMatch`, the first occurrence of `query`; its beginning when there is none.
[[nodiscard]] Snippet makeSnippet(const platform::SearchableText& source, const platform::SearchableText& query,
                                  std::optional<platform::TextRange> firstMatch);

}  // namespace orvane
