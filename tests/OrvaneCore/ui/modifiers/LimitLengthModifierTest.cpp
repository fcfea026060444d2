/*
 * Applies a length limit to single-line and multi-line fields and checks cutting, caret and undo.
 */
#include "OrvaneCore/ui/modifiers/LimitLengthModifier.h"

#include "tests/support/WidgetHelpers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gmock/gmock.h>

namespace orvane {
namespace {

TEST(LimitLengthModifierTest, TheLengthLimitCountsCharactersAsAReaderDoes) {
    struct Case {
        std::size_t max;
        QString entered;
        QString kept;
    };
    // An accent combined with its letter counts as one character, and so does a flag or a joined
    // emoji, so a limit of 2 keeps both symbols and drops the x.
    const Case cases[] = {
        {10, "123456789012", "1234567890"},
        {10, "1234567890", "1234567890"},
        {2, "a\u0301e\u0301o\u0301", "a\u0301e\u0301"},
        {2, "🇳🇱👩‍🎨x", "🇳🇱👩‍🎨"},
        {0, "a", ""},
    };
    for (const Case& c : cases) {
        QLineEdit line;
        QPlainTextEdit area;
        limitLength(c.max, line);
        limitLength(c.max, area);
        line.insert(c.entered);
        area.insertPlainText(c.entered);
        EXPECT_EQ(line.text(), c.kept);
        EXPECT_EQ(area.toPlainText(), c.kept);

        line.setText(c.entered);
        area.setPlainText(c.entered);
        EXPECT_EQ(line.text(), c.kept);
        EXPECT_EQ(area.toPlainText(), c.kept);
    }
}

TEST(LimitLengthModifierTest, TextThatIsAlreadyTooLongIsCutAtItsNextChangeAndTheCaretStays) {
    QLineEdit line("abcdef");
    limitLength(4, line);
    // Attaching the limit leaves the existing text alone. Inserting X gives aXbcdef, of which the
    // first four characters remain.
    EXPECT_EQ(line.text(), "abcdef");

    line.setCursorPosition(1);
    line.insert("X");
    EXPECT_EQ(line.text(), "aXbc");
    EXPECT_EQ(line.cursorPosition(), 2);
}

TEST(LimitLengthModifierTest, AnEditThatWasCutCanBeUndone) {
    QPlainTextEdit area("abc");
    limitLength(4, area);
    // The caret starts at 0, so the text becomes XYZabc and is cut to XYZa. One undo reverts both
    // the insertion and the cut.
    area.insertPlainText("XYZ");
    EXPECT_EQ(area.toPlainText(), "XYZa");
    EXPECT_EQ(area.textCursor().position(), 3);
    area.undo();
    EXPECT_EQ(area.toPlainText(), "abc");
}

}  // namespace
}  // namespace orvane
