#pragma once

#include "OrvaneCore/ui/documentation/PageTextView.h"

namespace orvane {

/// Shows a whole page as rendered Markdown.
class MarkdownView : public PageTextView {
    Q_OBJECT

public:
    explicit MarkdownView(const std::shared_ptr<DocumentationPageViewModel>& viewModel);
};

}  // namespace orvane
