/*
 * Parses Markdown with cmark-gfm and presents the resulting tree as a sequence of `MarkdownNode`
 * values. The constructor registers the extensions, feeds the text to a parser and keeps the
 * finished tree. `walk` then moves through that tree and has `describe` translate a node at a
 * time, so callers never touch cmark types. The views in a described node point into memory that
 * the tree owns.
 */
#include "OrvaneCore/documentation/markdown/MarkdownDocument.h"

#include <cmark-gfm-core-extensions.h>
#include <cmark-gfm.h>

#include <map>
#include <mutex>

namespace orvane {
namespace {

using Kind = MarkdownNode::Kind;

constexpr const char* kExtensions[] = {"table", "strikethrough", "tasklist", "autolink"};

// cmark gives null for a node without a literal or an address, and a `std::string_view` must not
// be built from null.
std::string_view viewOf(const char* text) {
    return text ? text : "";
}

/// The kind by the name of the node's type, which, unlike its number, is also fixed for the extensions.
Kind basicKind(std::string_view typeName) {
    // Some entries are provisional: `describe` turns a list into an ordered one, an open task into
    // a done one and a cell into a header cell, since the type name does not tell them apart.
    static const std::map<std::string_view, Kind> kKinds = {
        {"paragraph", Kind::paragraph},
        {"heading", Kind::heading},
        {"block_quote", Kind::blockQuote},
        {"list", Kind::bulletList},
        {"item", Kind::listItem},
        {"tasklist", Kind::openTask},
        {"code_block", Kind::codeBlock},
        {"html_block", Kind::codeBlock},
        {"thematic_break", Kind::rule},
        {"table", Kind::table},
        {"table_header", Kind::tableRow},
        {"table_row", Kind::tableRow},
        {"table_cell", Kind::cell},
        {"text", Kind::text},
        {"html_inline", Kind::text},
        {"softbreak", Kind::softBreak},
        {"linebreak", Kind::lineBreak},
        {"code", Kind::code},
        {"emph", Kind::emphasis},
        {"strong", Kind::strong},
        {"strikethrough", Kind::strikethrough},
        {"link", Kind::link},
        {"image", Kind::image},
    };
    const auto found = kKinds.find(typeName);
    return found == kKinds.end() ? Kind::other : found->second;
}

// The column is the number of cells before this one in its row: for the third cell of a table set
// with `|:--|:-:|--:|` it is 2, the letter there is 'r', and the result is `right`.
MarkdownNode::Alignment alignmentOf(cmark_node* cell) {
    int column = 0;
    for (cmark_node* other = cmark_node_previous(cell); other; other = cmark_node_previous(other))
        ++column;
    cmark_node* table = cmark_node_parent(cmark_node_parent(cell));
    // Guards the array read below, as cmark's alignments hold one letter per table column.
    const bool isKnown = column < cmark_gfm_extensions_get_table_columns(table);
    const int letter = isKnown ? cmark_gfm_extensions_get_table_alignments(table)[column] : 'l';
    using enum MarkdownNode::Alignment;
    return letter == 'c' ? center : letter == 'r' ? right : left;
}

MarkdownNode describe(cmark_node* source) {
    const std::string_view typeName = cmark_node_get_type_string(source);
    MarkdownNode node{.kind = basicKind(typeName), .text = viewOf(cmark_node_get_literal(source))};
    // An HTML comment becomes a default node, of kind `other` and without text, so a visitor still
    // gets its enter and leave calls.
    if (typeName.starts_with("html") && node.text.starts_with("<!--"))
        return {};

    if (node.kind == Kind::heading) {
        node.number = cmark_node_get_heading_level(source);
    } else if (node.kind == Kind::bulletList && cmark_node_get_list_type(source) == CMARK_ORDERED_LIST) {
        node.kind = Kind::orderedList;
        node.number = cmark_node_get_list_start(source);
    } else if (node.kind == Kind::openTask && cmark_gfm_extensions_get_tasklist_item_checked(source)) {
        node.kind = Kind::doneTask;
    } else if (node.kind == Kind::cell) {
        node.alignment = alignmentOf(source);
        if (cmark_gfm_extensions_get_table_row_is_header(cmark_node_parent(source)))
            node.kind = Kind::headerCell;
    } else if (node.kind == Kind::link || node.kind == Kind::image) {
        node.text = viewOf(cmark_node_get_url(source));
    }
    return node;
}

}  // namespace

MarkdownDocument::MarkdownDocument(std::string_view markdown) {
    static std::once_flag registration;
    // cmark's extension registry is global to the process, and `cmark_find_syntax_extension` finds
    // nothing before registration.
    std::call_once(registration, cmark_gfm_core_extensions_ensure_registered);

    // With the tilde option, `~~a~~` is struck through and `~a~` is not.
    constexpr int kOptions = CMARK_OPT_VALIDATE_UTF8 | CMARK_OPT_STRIKETHROUGH_DOUBLE_TILDE;
    const std::shared_ptr<cmark_parser> parser(cmark_parser_new(kOptions), cmark_parser_free);
    // Extensions have to be attached before the first text is fed, since they take part in parsing
    // the blocks.
    for (const char* name : kExtensions)
        cmark_parser_attach_syntax_extension(parser.get(), cmark_find_syntax_extension(name));
    // An empty view may hold a null pointer. Finishing without any input still yields a document
    // node, so `walk` has a root.
    if (!markdown.empty())
        cmark_parser_feed(parser.get(), markdown.data(), markdown.size());
    root_.reset(cmark_parser_finish(parser.get()), cmark_node_free);
}

void MarkdownDocument::walk(const Visitor& enter, const Visitor& leave) const {
    for (cmark_node* node = root_.get(); node;) {
        enter(describe(node));
        cmark_node* next = cmark_node_first_child(node);
        // Climbs from a node without children until an ancestor has a next sibling. For `# A`, the
        // document, heading and text are entered, then this loop leaves the text, heading and
        // document. The root has neither sibling nor parent, so both pointers end null and the
        // outer loop stops.
        while (node && !next) {
            leave(describe(node));
            next = cmark_node_next(node);
            node = cmark_node_parent(node);
        }
        node = next;
    }
}

}  // namespace orvane
