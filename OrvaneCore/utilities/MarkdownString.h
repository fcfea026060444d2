#pragma once

#include <string>
#include <vector>

namespace orvane {

/// Builds pieces of Markdown text.
struct MarkdownString {
    /// The title and alignment of one table column.
    struct TableHeaderColumn {
        enum class Alignment { left, center, right };

        std::string column;
        Alignment alignment = Alignment::left;
    };

    /// The cells of one table row. A selected row shows a check mark before its first cell.
    struct TableRow {
        std::vector<std::string> columns;
        bool selected = false;
    };

    /// A pipe table with padded cells and no final line feed. Short rows and a short header are filled up.
    [[nodiscard]] static std::string table(std::vector<TableHeaderColumn> header, const std::vector<TableRow>& rows);
};

}  // namespace orvane
