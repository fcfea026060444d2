/*
 * Keeps the parsed document, so the rich text can be built again without parsing the Markdown
 * anew. Construction, setMarkdown() and changeEvent() all end in updateText(), which writes the
 * current palette into the text.
 */
#include "OrvaneCore/ui/markdown/MarkdownLabel.h"

#include "OrvaneCore/ui/markdown/MarkdownRichText.h"
#include "OrvaneCore/utilities/design/DesignTokens.h"

#include <QEvent>

namespace orvane {

MarkdownLabel::MarkdownLabel(std::string_view markdown, QWidget* parent) : QLabel(parent), document_(markdown) {
    setTextFormat(Qt::RichText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    setOpenExternalLinks(true);
    // Keeps the last line clear of what follows, such as the next section's heading.
    setContentsMargins(0, 0, 0, spacing150);
    updateText();
}

void MarkdownLabel::setMarkdown(std::string_view markdown) {
    document_ = MarkdownDocument(markdown);
    updateText();
}

void MarkdownLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    // Colours and font sizes are written into the generated text, so a new palette or font would
    // not fully show without rebuilding it.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        updateText();
}

void MarkdownLabel::updateText() {
    setText(markdownRichText(document_, palette()));
}

}  // namespace orvane
