/*
 * Feeds the page text that PageTextView delivers into a MarkdownLabel, which renders it again on
 * each change.
 */
#include "OrvaneCore/ui/documentation/MarkdownView.h"

#include "OrvaneCore/ui/markdown/MarkdownLabel.h"

namespace orvane {

MarkdownView::MarkdownView(const std::shared_ptr<DocumentationPageViewModel>& viewModel) : PageTextView(viewModel) {
    auto* label = new MarkdownLabel;
    present(label, [label](const std::string& text) { label->setMarkdown(text); });
}

}  // namespace orvane
