/*
 * Turns a parsed document into one HTML string: a style sheet made from the palette, then a body
 * written during a walk over the nodes. For each node, Writer::enter() appends the opening markup
 * and stacks the closing markup, which leave() takes off again, so elements nest as the nodes do.
 * The two calls must come in matched pairs, a parent's around those of its children. Text, code
 * and link addresses are escaped before they join the markup.
 */
#include "OrvaneCore/ui/markdown/MarkdownRichText.h"

#include "OrvaneCore/documentation/markdown/MarkdownDocument.h"
#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"

#include <QUrl>

namespace orvane {
namespace {

using Kind = MarkdownNode::Kind;

constexpr DynamicColor kLinkColor{.light = 0x0B62C4, .dark = 0x6CB4FF};
constexpr DynamicColor kRuleColor{.light = 0xD9D9D9, .dark = 0x454545};
/// Opaque, because Qt paints the background of a cell again behind its text.
constexpr DynamicColor kShadeColor{.light = 0xF2F2F2, .dark = 0x2E2E2E};
// Indexed by heading level less one, so it needs an entry for each level from 1 to 6: level 2
// takes the title style.
constexpr TextStyle kHeadingStyles[] = {TextStyle::largeTitle, TextStyle::title,    TextStyle::title2,
                                        TextStyle::title3,     TextStyle::headline, TextStyle::subheadline};
/// Quotes are tables, which Qt lays out in a time that grows steeply with their depth. Deeper ones are flattened.
constexpr int kDeepestQuote = 4;

/// The markup around a node's children.
struct Tags {
    QString open;
    QString close;
};

QString escaped(std::string_view text) {
    return toQt(text).toHtmlEscaped();
}

// Placeholders 1 to 5 are the link colour, the fixed-width family, the shade, the rule colour and
// the quote colour. A literal percent sign here must not be followed by a digit, or arg() would
// take it for a placeholder.
QString styleSheet(const QPalette& palette) {
    const auto css = [](const QColor& color) { return color.name(QColor::HexArgb); };
    return QStringLiteral("p { margin: 0 0 10px 0; line-height: 122%; }"
                          ".heading { margin: 14px 0 8px 0; font-weight: 700; line-height: 100%; }"
                          "ul, ol { margin: 0 0 8px 22px; -qt-list-indent: 0; }"
                          "li { margin-bottom: 4px; line-height: 122%; }"
                          "a { color: %1; text-decoration: none; }"
                          "code, pre { font-family: '%2', monospace; }"
                          "pre { margin: 0; white-space: pre-wrap; }"
                          "code, th, .code { background-color: %3; }"
                          "table { margin: 8px 0 8px 0; }"
                          ".grid { border-collapse: collapse; }"
                          "th, .cell { border: 1px solid %4; padding: 5px 10px; }"
                          ".code { padding: 10px; }"
                          ".bar, hr { background-color: %4; }"
                          ".quote { padding: 2px 0 2px 12px; color: %5; }")
        .arg(css(resolved(kLinkColor, palette)), monospacedFontFor(TextStyle::body).family(),
             css(resolved(kShadeColor, palette)), css(resolved(kRuleColor, palette)),
             css(colors::System::secondaryText(palette)));
}

Tags element(const QString& name, const QString& attributes = {}) {
    return {u'<' + name + u' ' + attributes + u'>', "</" + name + u'>'};
}

// Qt gives <h1> to <h6> sizes of its own that a style sheet cannot override.
Tags heading(int level) {
    const double points = fontFor(kHeadingStyles[level - 1]).pointSizeF();
    return element("p", QStringLiteral("class='heading' style='font-size: %1pt'").arg(points));
}

// The alignment's numeric value picks the entry, so the array must keep the order of the
// enumerators. Data cells carry a class because quotes and code blocks are tables too, and their
// cells must not get the grid's border and padding.
Tags cell(const MarkdownNode& node) {
    static constexpr const char* kAlignments[] = {"align='left'", "align='center'", "align='right'"};
    const QString alignment = kAlignments[static_cast<std::size_t>(node.alignment)];
    return node.kind == Kind::headerCell ? element("th", alignment) : element("td", "class='cell' " + alignment);
}

// One final newline is dropped, as it would show as an empty last line; of two, one stays. The
// one-cell table provides the padding and the full-width background.
Tags codeBlock(std::string_view code) {
    if (code.ends_with('\n'))
        code.remove_suffix(1);
    return {"<table width='100%' cellspacing='0'><tr><td class='code'><pre>" + escaped(code),
            "</pre></td></tr></table>"};
}

// QUrl gives the scheme in lower case, so the case of the address does not matter. A relative
// address has an empty scheme and gets no tags, which leaves the link's text as ordinary text.
// Escaping also covers double quotes, so the address cannot end the attribute early.
Tags link(std::string_view address) {
    const QString scheme = QUrl(toQt(address)).scheme();
    if (scheme != "https" && scheme != "http" && scheme != "mailto")
        return {};
    return element("a", "href=\"" + escaped(address) + u'"');
}

/// Turns the nodes of one document, visited in order, into markup.
class Writer {
public:
    void enter(const MarkdownNode& node) {
        // Counted before tagsOf() reads it, so the outermost quote has depth 1 and the fifth is
        // the first to be flattened. A flattened quote still counts and still stacks an empty
        // closing tag, which keeps leave() in step.
        quoteDepth_ += node.kind == Kind::blockQuote;
        Tags tags = tagsOf(node);
        html_ += tags.open;
        closingTags_.push_back(std::move(tags.close));
        // Set after tagsOf(), which needs the state left by the previous step. The flag holds only
        // directly after an item is entered: a first paragraph sees it and then clears it, so a
        // second paragraph in the item gets its own element.
        isAtItemStart_ = node.kind == Kind::listItem || node.kind == Kind::openTask || node.kind == Kind::doneTask;
    }

    void leave(const MarkdownNode& node) {
        quoteDepth_ -= node.kind == Kind::blockQuote;
        html_ += closingTags_.takeLast();
        isAtItemStart_ = false;
    }

    [[nodiscard]] const QString& html() const noexcept { return html_; }

private:
    [[nodiscard]] Tags tagsOf(const MarkdownNode& node) const {
        switch (node.kind) {
        case Kind::paragraph:
            // An item's first paragraph is the line of its marker.
            return isAtItemStart_ ? Tags{} : element("p");
        case Kind::heading:
            return heading(node.number);
        case Kind::blockQuote:
            return quoteDepth_ > kDeepestQuote
                       ? Tags{}
                       : Tags{"<table cellspacing='0'><tr><td class='bar' width='3'></td><td class='quote'>",
                              "</td></tr></table>"};
        case Kind::bulletList:
            return element("ul");
        case Kind::orderedList:
            // Numbering starts at the document's own number, so a list that begins at 3 shows 3,
            // 4, 5.
            return element("ol", QStringLiteral("start='%1'").arg(node.number));
        case Kind::listItem:
            return element("li");
        // Qt's rich text draws a checkbox as the marker for the list item classes "unchecked" and
        // "checked".
        case Kind::openTask:
            return element("li", "class='unchecked'");
        case Kind::doneTask:
            return element("li", "class='checked'");
        case Kind::codeBlock:
            return codeBlock(node.text);
        case Kind::rule:
            return {"<hr>"};
        case Kind::table:
            return element("table", "class='grid' cellspacing='0'");
        case Kind::tableRow:
            return element("tr");
        case Kind::headerCell:
        case Kind::cell:
            return cell(node);
        case Kind::text:
            // Only the opening half is filled; the empty closing half is still stacked, since
            // leave() takes one off for each node.
            return {escaped(node.text)};
        case Kind::softBreak:
            return {" "};
        case Kind::lineBreak:
            return {"<br>"};
        case Kind::code:
            return {"<code>" + escaped(node.text), "</code>"};
        case Kind::emphasis:
            return element("i");
        case Kind::strong:
            return element("b");
        case Kind::strikethrough:
            return element("s");
        case Kind::link:
            return link(node.text);
        case Kind::image:
        // The node adds no markup of its own, but any text nodes visited below it still write
        // their text.
        case Kind::other:
            break;
        }
        return {};
    }

    QString html_;
    QStringList closingTags_;
    int quoteDepth_ = 0;
    bool isAtItemStart_ = false;
};

}  // namespace

QString markdownRichText(const MarkdownDocument& document, const QPalette& palette) {
    Writer writer;
    // The writer is bound by pointer so that both callbacks fill the same object. Its markup is
    // complete only once the walk has returned.
    document.walk(std::bind_front(&Writer::enter, &writer), std::bind_front(&Writer::leave, &writer));
    return "<html><head><style>" + styleSheet(palette) + "</style></head><body>" + writer.html() + "</body></html>";
}

}  // namespace orvane
