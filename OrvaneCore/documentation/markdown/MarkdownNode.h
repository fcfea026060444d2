#pragma once

#include <string_view>

namespace orvane {

/// One node of a parsed Markdown text. Its views last as long as the document.
struct MarkdownNode {
    enum class Kind {
        other,
        // Blocks
        paragraph,
        heading,
        blockQuote,
        bulletList,
        orderedList,
        listItem,
        openTask,
        doneTask,
        codeBlock,
        rule,
        table,
        tableRow,
        headerCell,
        cell,
        // Inlines
        text,
        softBreak,
        lineBreak,
        code,
        emphasis,
        strong,
        strikethrough,
        link,
        image,
    };
    enum class Alignment { left, center, right };

    Kind kind = Kind::other;
    std::string_view text;                  ///< The content of text and code; the address of a link or an image.
    int number = 0;                         ///< The level of a heading; the first number of an ordered list.
    Alignment alignment = Alignment::left;  ///< Of a cell.
};

}  // namespace orvane
