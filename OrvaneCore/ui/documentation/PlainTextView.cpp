/*
 * Sets up one wrapping, selectable label and hands it to PageTextView, which keeps its text
 * current.
 */
#include "OrvaneCore/ui/documentation/PlainTextView.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/TextStyle.h"

#include <QLabel>

namespace orvane {

PlainTextView::PlainTextView(const std::shared_ptr<DocumentationPageViewModel>& viewModel) : PageTextView(viewModel) {
    QLabel* label = makeLabel({});
    // The font is chosen once, from the page as it is at construction; later changes replace only
    // the text.
    if (viewModel->page().contentFont == DocumentationFont::monospaced)
        label->setFont(monospacedFontFor(TextStyle::body));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    present(label, [label](const std::string& text) { label->setText(toQt(text)); });
}

}  // namespace orvane
