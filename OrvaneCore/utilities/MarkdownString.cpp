/*
 * Lays out a pipe table in two passes, because padding needs the final column widths. The first
 * pass completes the cells of each row and measures them; the second writes title line, alignment
 * line and rows with those widths.
 */
#include "OrvaneCore/utilities/MarkdownString.h"

#include "OrvaneCore/utilities/Strings.h"
#include "platform/text/Unicode.h"

#include <algorithm>

namespace orvane {
namespace {

using Alignment = MarkdownString::TableHeaderColumn::Alignment;
using Cells = std::vector<std::string>;

struct ColumnLayout {
    Alignment alignment;
    std::size_t width;  ///< In characters as a reader sees them.
};

// Counts graphemes instead of bytes, so that an accented letter takes up one column.
std::size_t characterCount(const std::string& text) {
    return platform::graphemes(text).size();
}

Cells shownCells(const MarkdownString::TableRow& row, std::size_t columnCount) {
    Cells cells = row.columns;
    // `columnCount` is at least the row's own size, so this only adds empty cells. It runs before
    // the check mark is set, which lets a selected row without cells still show one.
    cells.resize(columnCount);
    if (row.selected && !cells.empty())
        cells.front() = std::string(strings::checkmark).append(strings::space).append(cells.front());
    return cells;
}

std::string padded(const std::string& text, const ColumnLayout& column) {
    // The width must not be less than the text's count, or this unsigned subtraction wraps around.
    // `table` ensures it by taking the maximum over title and cells first.
    const std::size_t padding = column.width - characterCount(text);
    // An odd remainder goes to the right when centred: padding 3 puts 1 space before and 2 after.
    const std::size_t before = column.alignment == Alignment::right    ? padding
                               : column.alignment == Alignment::center ? padding / 2
                                                                       : 0;
    return std::string(before, ' ') + text + std::string(padding - before, ' ');
}

std::string cellLine(const Cells& cells, const std::vector<ColumnLayout>& columns) {
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i)
        line += "| " + padded(cells[i], columns[i]) + " ";
    return line + "|";
}

std::string alignmentLine(const std::vector<ColumnLayout>& columns) {
    std::string line;
    // Each column gets `width` + 2 characters after its pipe, matching the spaces around a cell in
    // `cellLine`. Width 3 gives "|-----" for left, "|:---:" for center and "|----:" for right.
    for (const ColumnLayout& column : columns) {
        line += column.alignment == Alignment::center ? "|:" : "|-";
        line.append(column.width, '-');
        line += column.alignment == Alignment::left ? '-' : ':';
    }
    return line + "|";
}

}  // namespace

std::string MarkdownString::table(std::vector<TableHeaderColumn> header, const std::vector<TableRow>& rows) {
    // The header only grows; added columns have an empty title and left alignment.
    for (const TableRow& row : rows)
        header.resize(std::max(header.size(), row.columns.size()));

    Cells titles;
    std::vector<ColumnLayout> columns;
    for (const TableHeaderColumn& title : header) {
        titles.push_back(title.column);
        columns.push_back({title.alignment, characterCount(title.column)});
    }
    std::vector<Cells> body;
    for (const TableRow& row : rows) {
        const Cells& cells = body.emplace_back(shownCells(row, columns.size()));
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i].width = std::max(columns[i].width, characterCount(cells[i]));
    }

    std::string text = cellLine(titles, columns) + '\n' + alignmentLine(columns);
    for (const Cells& cells : body)
        text += '\n' + cellLine(cells, columns);
    return text;
}

}  // namespace orvane
