#pragma once

#include "OrvaneCore/documentation/pages/DocumentationPage.h"
#include "OrvaneCore/documentation/pages/DocumentationURLProvider.h"
#include "platform/system/Published.h"

#include <memory>

namespace orvane {

/// Loads the text of one page and holds it for the views. Main thread only.
class DocumentationPageViewModel {
public:
    /// Does not load yet.
    DocumentationPageViewModel(DocumentationPage page, std::shared_ptr<const DocumentationURLProvider> urlProvider);

    /// The file's name with its extension.
    [[nodiscard]] std::string id() const;
    [[nodiscard]] const DocumentationPage& page() const noexcept { return page_; }
    /// The text with its placeholders filled, or what went wrong; empty before loading.
    [[nodiscard]] const platform::Published<std::string>& content() const noexcept { return content_; }
    [[nodiscard]] const platform::Published<bool>& isLoading() const noexcept { return isLoading_; }

    /// Reads the file unless there is content already. A failure becomes the content.
    void loadContent(const std::optional<std::string>& localeCode = std::nullopt);

private:
    [[nodiscard]] std::string readPage(const std::optional<std::string>& localeCode) const;

    DocumentationPage page_;
    std::shared_ptr<const DocumentationURLProvider> urlProvider_;
    platform::Published<std::string> content_;
    platform::Published<bool> isLoading_;
};

}  // namespace orvane
