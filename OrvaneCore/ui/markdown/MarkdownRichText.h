#pragma once

#include <QPalette>
#include <QString>

namespace orvane {

class MarkdownDocument;

/// The document in the HTML dialect of Qt's labels, coloured to suit `palette`. It refers to nothing outside itself:
/// an image shows its description, and only web and mail addresses become links.
[[nodiscard]] QString markdownRichText(const MarkdownDocument& document, const QPalette& palette);

}  // namespace orvane
