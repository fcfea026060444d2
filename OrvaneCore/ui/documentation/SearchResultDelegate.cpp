/*
 * Paints each result row in layers: highlight and separator, then the heading elided to one line,
 * then the snippet wrapped and with its matches in bold. Row height comes from font metrics and
 * constants rather than from the result, so paint() and sizeHint() must keep using the same text
 * styles, gap and insets.
 */
#include "OrvaneCore/ui/documentation/SearchResultDelegate.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "OrvaneCore/utilities/Strings.h"
#include "OrvaneCore/utilities/design/DesignTokens.h"

#include <QPainter>
#include <QTextLayout>

namespace orvane {
namespace {

constexpr int kSnippetLines = 2;
constexpr int kHeadingGap = 3;
constexpr double kHighlightOpacity = 0.14;
constexpr QMargins kResultHighlightInset{spacing200, 1, spacing200, 1};
constexpr QMargins kResultTextInset{spacing300, spacing100, spacing300, spacing100};

int lineHeight(TextStyle style) {
    return QFontMetrics(fontFor(style)).height();
}

// Bold runs are byte offsets, but QTextLayout counts UTF-16 units, so each offset becomes the
// length of the converted text before it. In UTF-8, a two-byte letter and a space ahead of a run
// at bytes 3 to 6 give start 2 and length 3.
QList<QTextLayout::FormatRange> boldFormats(const Snippet& snippet) {
    const auto position = [text = std::string_view(snippet.text)](std::size_t byte) {
        return static_cast<int>(toQt(text.substr(0, byte)).size());
    };
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QList<QTextLayout::FormatRange> formats;
    for (const auto& [begin, end] : snippet.boldRuns)
        formats.append({position(begin), position(end) - position(begin), bold});
    return formats;
}

/// Lays out the lines that fit, leaving room for an ellipsis after the last one, and gives that line.
QTextLine layOutLines(QTextLayout& layout, int width, int ellipsisWidth) {
    QTextLine last;
    layout.beginLayout();
    for (int index = 0; index < kSnippetLines; ++index) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // Only the last permitted line gives up room for the ellipsis: at width 300 with an
        // ellipsis of 12, the lines get 300 and 288.
        line.setLineWidth(index + 1 < kSnippetLines ? width : width - ellipsisWidth);
        line.setPosition(QPointF(0, index * lineHeight(TextStyle::subheadline)));
        last = line;
    }
    layout.endLayout();
    return last;
}

void drawSnippet(QPainter& painter, const QRect& bounds, const Snippet& snippet) {
    const QString ellipsis = toQt(strings::ellipsis);
    painter.setFont(fontFor(TextStyle::subheadline));
    QTextLayout layout(toQt(snippet.text), painter.font());
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrapping);
    layout.setFormats(boldFormats(snippet));

    const QTextLine last = layOutLines(layout, bounds.width(), painter.fontMetrics().horizontalAdvance(ellipsis));
    layout.draw(&painter, bounds.topLeft());
    // Text is left over when the last line stops short of the end: a line from 40 with length 35
    // ends at 75, so a text of 120 gets the ellipsis. It is drawn right after the words, on their
    // baseline.
    if (last.isValid() && last.textStart() + last.textLength() < layout.text().size())
        painter.drawText(bounds.topLeft() + QPointF(last.naturalTextWidth(), last.y() + last.ascent()), ellipsis);
}

void drawBackground(QPainter& painter, const QStyleOptionViewItem& option) {
    const QRect box = option.rect.marginsRemoved(kResultHighlightInset);
    if (option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus)) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(withOpacity(colors::System::accent(option.palette), kHighlightOpacity));
        painter.drawRoundedRect(box, radius75, radius75);
    }
    const QRect text = option.rect.marginsRemoved(kResultTextInset);
    // QRect::bottom() is the last pixel row inside the rectangle, so the separator stays within
    // its own item.
    painter.fillRect(text.left(), option.rect.bottom(), text.width(), 1, colors::System::separator(option.palette));
}

}  // namespace

void SearchResultDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    // The row is used as an index without a range check, so the model must not have more rows than
    // the list.
    const DocumentationSearchResult& result = results_[static_cast<std::size_t>(index.row())];
    const QRect text = option.rect.marginsRemoved(kResultTextInset);
    painter->save();
    drawBackground(*painter, option);

    painter->setFont(fontFor(TextStyle::headline));
    // Needed after drawBackground(), which leaves the painter without a pen when the row is
    // highlighted.
    painter->setPen(option.palette.color(QPalette::WindowText));
    painter->drawText(text, Qt::AlignLeft | Qt::AlignTop,
                      painter->fontMetrics().elidedText(toQt(result.heading), Qt::ElideRight, text.width()));

    painter->setPen(colors::System::secondaryText(option.palette));
    drawSnippet(*painter, text.adjusted(0, lineHeight(TextStyle::headline) + kHeadingGap, 0, 0), result.snippet);
    painter->restore();
}

// With a heading line of 20 and snippet lines of 16, the height is 20 + 3 + 32 = 55 plus the
// insets. A short snippet reserves both lines too. The width is no more than the insets, as
// paint() fits the text to the rectangle it is given.
QSize SearchResultDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const {
    const int height =
        lineHeight(TextStyle::headline) + kHeadingGap + kSnippetLines * lineHeight(TextStyle::subheadline);
    return QSize(0, height).grownBy(kResultTextInset);
}

}  // namespace orvane
