/*
 * Covers three modifiers in one place: card styling through sampled pixels, footnotes through the
 * height they ask for, and length limits through edits to both kinds of text field. Each test
 * builds its own widgets, so none relies on another.
 */
#include "OrvaneCore/ui/modifiers/CardModifier.h"
#include "OrvaneCore/ui/modifiers/FootnoteModifier.h"
#include "OrvaneCore/ui/modifiers/LimitLengthModifier.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "tests/support/WidgetHelpers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <gmock/gmock.h>

namespace orvane {
namespace {

TEST(CardModifierTest, ACardTintsItsFillAndCutsItsContentToTheCorners) {
    QWidget window;
    window.resize(120, 80);
    setBackground(window, {.light = 0x00FF00});
    auto* card = new QWidget(&window);
    card->setGeometry(10, 10, 100, 60);
    auto* leftHalf = new QWidget(card);
    leftHalf->setGeometry(0, 0, 50, 60);
    setBackground(*leftHalf, {.light = 0xFF0000});
    cardStyle(*card, Qt::white);

    // The card's corner lies here, and the window's green shows that the red child is clipped to
    // the rounded outline.
    EXPECT_EQ(test::colorAt(window, {10, 10}), QColor(Qt::green));
    // Three pixels inside the left edge, halfway down, the child is visible again.
    EXPECT_EQ(test::colorAt(window, {13, 40}), QColor(Qt::red));
    // The right half has no child, so the fill shows: white with a slight tint.
    EXPECT_THAT(test::colorAt(window, {80, 40}).red(), testing::AllOf(testing::Gt(248), testing::Lt(255)));
    // One pixel above the card's top edge, where half of the border falls.
    EXPECT_LT(test::colorAt(window, {80, 9}).green(), 255) << "the border is centred on the outline";
}

TEST(FootnoteModifierTest, AFootnoteGrowsToHoldItsText) {
    QLabel label(QString("some words ").repeated(20));
    footnoteStyle(label);
    EXPECT_TRUE(label.sizePolicy().hasHeightForWidth());
    // 220 characters cannot fit into five lines of 100 pixels, so the height must exceed that.
    EXPECT_GT(label.heightForWidth(100), 5 * label.fontMetrics().height());
}

TEST(LimitLengthModifierTest, TheLengthLimitCountsCharactersAsAReaderDoes) {
    struct Case {
        std::size_t max;
        QString entered;
        QString kept;
    };
    // The limit counts whole visible characters, not code units: each accented letter takes two
    // units here and still counts once.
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

        // Replacing the whole text has to obey the limit just as an insertion does.
        line.setText(c.entered);
        area.setPlainText(c.entered);
        EXPECT_EQ(line.text(), c.kept);
        EXPECT_EQ(area.toPlainText(), c.kept);
    }
}

TEST(LimitLengthModifierTest, TextThatIsAlreadyTooLongIsCutAtItsNextChangeAndTheCaretStays) {
    QLineEdit line("abcdef");
    limitLength(4, line);
    EXPECT_EQ(line.text(), "abcdef");

    line.setCursorPosition(1);
    // The cut takes characters from the end, so the X stays and the caret remains behind it at 2.
    line.insert("X");
    EXPECT_EQ(line.text(), "aXbc");
    EXPECT_EQ(line.cursorPosition(), 2);
}

TEST(LimitLengthModifierTest, AnEditThatWasCutCanBeUndone) {
    QPlainTextEdit area("abc");
    limitLength(4, area);
    area.insertPlainText("XYZ");
    EXPECT_EQ(area.toPlainText(), "XYZa");
    EXPECT_EQ(area.textCursor().position(), 3);
    // Insertion and cut form a single undo step, so the original abc returns at once.
    area.undo();
    EXPECT_EQ(area.toPlainText(), "abc");
}

}  // namespace
}  // namespace orvane
