/*
 * Renders Markdown through MarkdownLabel and inspects the outcome as a QTextDocument, so the tests
 * check formats, lists, tables and links instead of comparing HTML strings. Other tests measure
 * the label's height or watch its link colour follow the palette.
 */
#include "OrvaneCore/ui/markdown/MarkdownLabel.h"
#include "OrvaneCore/ui/style/TextStyle.h"

#include "tests/support/WidgetHelpers.h"

#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <gmock/gmock.h>

namespace orvane {
namespace {

struct MarkdownLabelTest : testing::Test {
    QTextDocument document;

    /// Reads the label's rich text as Qt does.
    void render(std::string_view markdown) { document.setHtml(MarkdownLabel(markdown).text()); }

    // Finds the first match, ignoring case, and returns it as a selection. The cursor stands at
    // the match's end, so charFormat() describes its last character. A miss is reported but does
    // not stop the test.
    QTextCursor at(const QString& text) const {
        const QTextCursor cursor = document.find(text);
        EXPECT_FALSE(cursor.isNull()) << text.toStdString();
        return cursor;
    }
};

TEST_F(MarkdownLabelTest, SetsHeadingsAndInlineStyles) {
    // Single tildes stay literal while double ones strike out, and the line break inside the
    // paragraph becomes a space.
    render("# Top\n### Lower\n**bold** *slanted* ~~struck~~ `code` about ~5 or ~6\nwrapped");

    EXPECT_GT(at("Top").charFormat().fontPointSize(), at("Lower").charFormat().fontPointSize());
    EXPECT_TRUE(at("bold").charFormat().font().bold());
    EXPECT_TRUE(at("slanted").charFormat().fontItalic());
    EXPECT_TRUE(at("struck").charFormat().fontStrikeOut());
    // What the style sheet asks for: the font that the machine resolves it to may not call itself fixed-pitch.
    EXPECT_TRUE(at("code").charFormat().font().families().contains(monospacedFontFor(TextStyle::body).family()));
    EXPECT_EQ(document.lastBlock().text(), "bold slanted struck code about ~5 or ~6 wrapped");
}

TEST_F(MarkdownLabelTest, BuildsTablesListsAndCodeBlocks) {
    render("| Pen | Width |\n|---|--:|\n| Felt | 0.5 |\n\n1. first\n   - inner\n2. second\n\n"
           "- [x] done\n- [ ] open\n\n```\nif a < b:\n    go\n```");

    ASSERT_TRUE(at("0.5").currentTable());
    EXPECT_EQ(at("0.5").currentTable()->cellAt(at("0.5")).column(), 1);
    EXPECT_TRUE(at("0.5").blockFormat().alignment().testFlag(Qt::AlignRight));
    EXPECT_TRUE(at("Width").charFormat().font().bold());
    ASSERT_TRUE(at("second").currentList());
    EXPECT_EQ(at("second").currentList()->itemText(at("second").block()), "2.");
    // The nested item belongs to a list of its own, so the outer numbering runs on to 2.
    EXPECT_NE(at("inner").currentList(), at("second").currentList());
    EXPECT_EQ(at("done").blockFormat().marker(), QTextBlockFormat::MarkerType::Checked);
    EXPECT_EQ(at("open").blockFormat().marker(), QTextBlockFormat::MarkerType::Unchecked);
    // The less-than sign must not be taken for a tag, and the indentation has to survive the HTML.
    EXPECT_TRUE(document.toPlainText().contains("if a < b:\n    go"));
}

TEST_F(MarkdownLabelTest, OnlyWebAndMailAddressesAreLinksAndNothingIsLoaded) {
    render("[web](https://example.com/?a=1&b=\"2\") www.example.org [mail](mailto:a@example.com) "
           "[program](file:///bin/sh) [page](Other.md) ![picture](/etc/logo.png) <img src='/x.png'><!-- note -->");

    EXPECT_EQ(at("web").charFormat().anchorHref(), "https://example.com/?a=1&b=\"2\"");
    EXPECT_EQ(at("example.org").charFormat().anchorHref(), "http://www.example.org");
    EXPECT_TRUE(at("mail").charFormat().isAnchor());
    EXPECT_FALSE(at("program").charFormat().isAnchor());
    EXPECT_FALSE(at("page").charFormat().isAnchor());
    EXPECT_TRUE(document.toPlainText().endsWith("picture <img src='/x.png'>"));
}

TEST_F(MarkdownLabelTest, QuotesOfAnyDepthAreLaidOut) {
    // 5000 markers ask for as many nested quotes, a depth at which the label still has to return a
    // height.
    const MarkdownLabel label(std::string(5000, '>') + " deep");
    EXPECT_GT(label.heightForWidth(400), 0);
}

TEST_F(MarkdownLabelTest, LinksLightenInADarkTheme) {
    const MarkdownLabel label("[web](https://example.com)");
    // Reads the label's text anew on each call, because the same label must change its link colour
    // when the palette turns dark.
    const auto lightness = [&] {
        document.setHtml(label.text());
        return at("web").charFormat().foreground().color().lightness();
    };
    const int inLight = lightness();
    const test::ScopedDarkPalette dark;
    EXPECT_GT(lightness(), inLight);
}

}  // namespace
}  // namespace orvane
